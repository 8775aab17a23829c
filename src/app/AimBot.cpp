/*
 * Presses the pointer on the visible enemy with the smallest x, and works out where a skill would
 * cover the most enemies. BeforeFrame has to run before the game reads the pointer for that frame.
 * Both searches ask Sighted which enemies count, so they agree on what is in view.
 */
#include "app/AimBot.h"

#include "battle/EU_InvisibStep.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"

#include <cmath>

namespace td {

AimBot::AimBot(engine::Engine& owner)
    : engine(owner) {}

void AimBot::BeforeFrame() {
    if (const std::optional<engine::Vector3> point = NearestEnemyOnScreen()) {
        lastPoint = *point;
        engine.GetInput().SetPointer(*point, true);
    } else {
        // Releases where the finger last pressed, so the pointer does not jump when no enemy is
        // left in sight.
        engine.GetInput().SetPointer(lastPoint, false);
    }
}

std::optional<engine::Vector3> AimBot::NearestEnemyOnScreen() const {
    const EnemyManager* registry = EnemyManager::Instance();
    // Sighted and OnScreen use the main camera without a check, so the search stops here when
    // there is none.
    if (!registry || !engine::Camera::Main()) return std::nullopt;
    std::optional<engine::Vector3> nearest;
    float nearestX = 0;
    for (const Enemy* enemy : registry->AllEnemies()) {
        const std::optional<engine::Vector3> seen = Sighted(*enemy);
        const float x = enemy->GetTransform().Position().x;
        // Nearness is judged by x on the field, not on the screen; at equal x the enemy met first
        // is kept.
        if (!seen || (nearest && x >= nearestX)) continue;
        nearest = seen;
        nearestX = x;
    }
    return nearest;
}

std::optional<engine::Vector3> AimBot::ThickestCrowd(float reach, Footprint footprint) const {
    const EnemyManager* registry = EnemyManager::Instance();
    if (!registry || !engine::Camera::Main()) return std::nullopt;
    std::optional<engine::Vector3> thickest;
    int most = 0;
    float mostX = 0;
    for (const Enemy* centre : registry->AllEnemies()) {
        if (!Sighted(*centre)) continue;
        const engine::Vector3 at = centre->GetTransform().Position();
        int count = 0;
        engine::Vector3 sum;
        for (const Enemy* other : registry->AllEnemies()) {
            const engine::Vector3 there = other->GetTransform().Position();
            const float apart = footprint == Footprint::Strip
                                    ? std::abs(there.x - at.x)
                                    : engine::Vector3::Distance(there, at);
            if (apart > reach || !Sighted(*other)) continue;
            ++count;
            sum += there;
        }
        // A larger crowd wins, then the smaller x. The centre counts itself when reach is not
        // negative, so the division below has at least 1. Enemies at x 1, 2 and 6 with a strip
        // reach of 1 give a count of 2 and a middle at x 1.5.
        if (count < most || (count == most && at.x >= mostX)) continue;
        most = count;
        mostX = at.x;
        thickest = sum / static_cast<float>(count);
    }
    return thickest;
}

std::optional<engine::Vector3> AimBot::Sighted(const Enemy& enemy) const {
    // A faded ninja is nothing a player could point at.
    if (enemy.InvisibStep() == EU_InvisibStep::After) return std::nullopt;
    const engine::Vector3 onScreen = OnScreen(enemy.GetTransform().Position());
    const engine::Application& screen = engine.GetApplication();
    const bool visible = onScreen.x >= 0 && onScreen.x < static_cast<float>(screen.ScreenWidth()) &&
                         onScreen.y >= 0 && onScreen.y < static_cast<float>(screen.ScreenHeight());
    if (!visible) return std::nullopt;
    return onScreen;
}

engine::Vector3 AimBot::OnScreen(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

} // namespace td
