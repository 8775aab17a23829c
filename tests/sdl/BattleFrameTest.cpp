#include "battle/Enemy.h"
#include "core/Eu_EnemyType.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/OffscreenScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::Capture;

// How much a square of the frame around a screen point differs from the same square of
// another frame, summed over its pixels and colours.
int Difference(const Capture& frame, const Capture& other, engine::Vector3 screen, int half) {
    const int x = static_cast<int>(screen.x);
    const int y = frame.Height() - 1 - static_cast<int>(screen.y);
    int sum = 0;
    for (int row = y - half; row <= y + half; ++row) {
        for (int column = x - half; column <= x + half; ++column) {
            const Capture::Pixel a = frame.At(column, row);
            const Capture::Pixel b = other.At(column, row);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    return sum;
}

// Every kind on the field at once, one a lane and spread along it, drawn by the desktop
// renderer: each shows where the camera puts it, and the field between them is untouched.
TEST(BattleFrame, EachEnemyOnTheFieldIsDrawnWhereTheCameraPutsIt) {
    support::OffscreenScreen screen;
    support::BattleFixture battle;
    engine::Scene& scene = battle.Game().GetEngine().GetScene();
    const Capture empty = screen.Draw(scene);

    const float lanes[] = {1.6f, 0.6f, -0.4f, -1.4f, -2.4f};
    std::vector<td::Enemy*> enemies;
    for (const td::Eu_EnemyType kind : td::AllEnemyTypes()) {
        const int index = static_cast<int>(kind) - 1;
        const int lane = index % 5;
        const float x = -1.5f + 3.5f * static_cast<float>(index / 5);
        td::Enemy& enemy = battle.Spawn(kind, {x, lanes[lane], 0}, lane);
        enemy.SetForceIdle(true);
        enemies.push_back(&enemy);
    }
    battle.StepFrames(1);
    const Capture frame = screen.Draw(scene);

    const engine::Camera& camera = *engine::Camera::Main();
    // A square a fifth of a unit wide, a third of a unit above the feet: inside every figure.
    constexpr int kHalf = 10;
    constexpr int kClearlyDrawn = 20 * (2 * kHalf + 1) * (2 * kHalf + 1);
    for (const td::Enemy* enemy : enemies) {
        const engine::Vector3 body = enemy->GetTransform().Position() + engine::Vector3{0, 0.3f, 0};
        EXPECT_GT(Difference(frame, empty, camera.WorldToScreenPoint(body), kHalf), kClearlyDrawn)
            << td::EnemyTypeName(enemy->enemyType);
    }
    const engine::Vector3 between{3.6f, 0.2f, 0};
    EXPECT_EQ(Difference(frame, empty, camera.WorldToScreenPoint(between), kHalf), 0)
        << "the grass between the enemies";
}

} // namespace
