#include "battle/DBEff.h"
#include "battle/Enemy.h"
#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/ArmatureLibrary.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "gamesupport/GameFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using support::GameFixture;

constexpr int kKinds = 10;
// What the software renderer affords with a field full of enemies.
constexpr std::size_t kMostSlots = 4;

std::string TemplateOf(int kind) {
    return fmt::format("enemy{:02}", kind);
}

// The shipped figures and templates, as the spawner and the Enemy class take them.
class EnemyFiguresTest : public testing::Test {
protected:
    EnemyFiguresTest() { game.StepFrames(1); }

    engine::Scene& GetScene() { return game.GetEngine().GetScene(); }
    const engine::ArmatureData& FigureOf(int kind) {
        return engine::ArmatureLibrary::Of(GetScene()).Get("Armature/" + TemplateOf(kind));
    }
    // The height of the figure's highest sprite edge above its feet, as it stands.
    static float TopOf(const td::Enemy& enemy, const engine::ArmatureData& figure) {
        const float feet = enemy.GetTransform().Position().y;
        float top = 0;
        for (const engine::ArmatureData::Slot& slot : figure.slots) {
            const engine::SpriteRenderer& drawn = *enemy.Body().Slot(slot.name);
            const engine::Sprite* sprite =
                engine::SpriteLibrary::Instance().Find(drawn.SpriteName());
            const float half = sprite->PixelSize().y / engine::Sprite::kPixelsPerUnit / 2;
            top = std::max(top, drawn.GetTransform().Position().y + half - feet);
        }
        return top;
    }

    GameFixture game;
};

// The Enemy class plays these by name with their own loop counts, and deals its blow on the
// strike's event: a swing without one would never hurt the wall.
TEST_F(EnemyFiguresTest, EveryFigureRunsAndIdlesWithoutEndAndStrikesOnceWithinItsAttack) {
    const std::vector<std::string> expected = {"run", "attack", "idle"};
    for (int kind = 1; kind <= kKinds; ++kind) {
        const engine::ArmatureData& figure = FigureOf(kind);
        const std::string name = TemplateOf(kind);
        EXPECT_EQ(figure.animationNames, expected) << name;
        EXPECT_EQ(figure.FindAnimation("run")->playTimes, 0) << name;
        EXPECT_EQ(figure.FindAnimation("idle")->playTimes, 0) << name;
        const engine::ArmatureData::Animation& attack = *figure.FindAnimation("attack");
        EXPECT_EQ(attack.playTimes, 1) << name;
        ASSERT_EQ(attack.events.size(), 1U) << name;
        EXPECT_EQ(attack.events[0].name, "attackTrigger") << name;
        EXPECT_GT(attack.events[0].time, 0) << name << ": the strike comes after a wind-up";
        EXPECT_LT(attack.events[0].time, attack.duration) << name;
    }
}

TEST_F(EnemyFiguresTest, EveryFigureDrawsAtMostFourSpritesAllOfThemShipped) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        const engine::ArmatureData& figure = FigureOf(kind);
        EXPECT_LE(figure.slots.size(), kMostSlots) << TemplateOf(kind);
        for (const engine::ArmatureData::Slot& slot : figure.slots) {
            EXPECT_NE(engine::SpriteLibrary::Instance().Find(slot.sprite), nullptr)
                << TemplateOf(kind) << " slot " << slot.name << ": " << slot.sprite;
        }
    }
}

// The spawner stands the shadow on the lane line, so the figure's feet must be at the shadow;
// the hit-point bar floats just over the head, not inside it nor far above it.
TEST_F(EnemyFiguresTest, EveryTemplateStandsOnItsShadowWithItsBarJustOverItsHead) {
    constexpr float kMostGap = 0.3f;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::string name = TemplateOf(kind);
        const td::Enemy* enemy = td::GameObjectPool::Instance()->GetObject<td::Enemy>(name);
        ASSERT_TRUE(enemy && enemy->HasParts()) << name;
        EXPECT_EQ(enemy->Shadow().GetTransform().LocalPosition(), engine::Vector3()) << name;
        const engine::GameObject* marker = enemy->GetGameObject().Find("life_bar_pos");
        ASSERT_NE(marker, nullptr) << name;
        const float bar = marker->GetTransform().LocalPosition().y;
        const float top = TopOf(*enemy, FigureOf(kind));
        EXPECT_GT(bar, top) << name;
        EXPECT_LT(bar, top + kMostGap) << name;
    }
}

// A burst that looped would never go back to the pool, and the pool would grow with each death.
TEST_F(EnemyFiguresTest, TheDeathPuffAndTheBlastGoBackToThePoolWithinHalfASecond) {
    for (const char* name : {"leave", "boomEnemyBoom"}) {
        td::DBEff* effect = td::GameObjectPool::Instance()->GetObject<td::DBEff>(name);
        ASSERT_NE(effect, nullptr) << name;
        const engine::GameObject& object = effect->GetGameObject();
        effect->Init(engine::Vector3(1, 0.6f, 0));
        game.StepSeconds(0.2);
        EXPECT_TRUE(object.ActiveSelf()) << name << " shows for a moment";
        game.StepSeconds(0.3);
        EXPECT_FALSE(object.ActiveSelf()) << name;
        EXPECT_EQ(object.Parent(), &td::GameObjectPool::Instance()->GetGameObject()) << name;
    }
}

} // namespace
