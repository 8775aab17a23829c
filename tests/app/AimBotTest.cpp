#include "app/AimBot.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "gamesupport/BattleFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using support::BattleFixture;
using td::Eu_EnemyType;

// Where a finger on the screen is over a point of the field.
engine::Vector3 FingerOver(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

// The bot's finger lands where the screen shows the enemy nearest the wall, as a hand's would.
TEST(AimBot, HoldsTheFingerOnTheEnemyNearestTheWall) {
    BattleFixture battle;
    td::AimBot bot(battle.Game().GetEngine());
    const engine::Input& input = *engine::Input::Instance();
    bot.BeforeFrame();
    battle.StepFrames(1);
    EXPECT_FALSE(input.PointerHeld()) << "nothing on the field";

    battle.Spawn(Eu_EnemyType::stone, {4, 1.6f, 0}, 0).SetForceIdle(true);
    td::Enemy& nearest = battle.Spawn(Eu_EnemyType::stone, {1, -1.4f, 0}, 3);
    nearest.SetForceIdle(true);
    // Still entering beyond the screen's edge: no finger can reach it.
    battle.Spawn(Eu_EnemyType::stone, {12, 0.6f, 0}, 1).SetForceIdle(true);
    bot.BeforeFrame();
    battle.StepFrames(1);
    EXPECT_TRUE(input.PointerHeld());
    support::ExpectNear(input.PointerPosition(), FingerOver({1, -1.4f, 0}), "on the nearest");

    nearest.HP = 1;
    td::EnemyManager::Instance()->DamageEnemy(&nearest, td::Eu_SkillName::Arrow);
    bot.BeforeFrame();
    battle.StepFrames(1);
    support::ExpectNear(input.PointerPosition(), FingerOver({4, 1.6f, 0}), "on to the next");
}

// A circle finds the two that stand together; a strip across the lanes finds the column of three
// standing far apart, one above the other.
TEST(AimBot, FindsTheThickestCrowdAsTheSkillsFootprintCoversIt) {
    BattleFixture battle;
    const td::AimBot bot(battle.Game().GetEngine());
    EXPECT_FALSE(bot.ThickestCrowd(1, td::AimBot::Footprint::Circle)) << "nothing on the field";
    const engine::Vector3 pair[] = {{1, 0, 0}, {1.5f, 0.3f, 0}};
    const engine::Vector3 column[] = {{3, -2.5f, 0}, {3, 0.5f, 0}, {3, 2.5f, 0}};
    for (const engine::Vector3 at : pair) battle.Spawn(Eu_EnemyType::stone, at).SetForceIdle(true);
    for (const engine::Vector3 at : column) {
        battle.Spawn(Eu_EnemyType::stone, at).SetForceIdle(true);
    }
    battle.StepFrames(1);
    const std::optional<engine::Vector3> circle =
        bot.ThickestCrowd(1.5f, td::AimBot::Footprint::Circle);
    ASSERT_TRUE(circle);
    support::ExpectNear(*circle, {1.25f, 0.15f, 0}, "amid the pair");
    const std::optional<engine::Vector3> strip = bot.ThickestCrowd(1, td::AimBot::Footprint::Strip);
    ASSERT_TRUE(strip);
    support::ExpectNear(*strip, {3, 0.5f / 3, 0}, "amid the column");
}

TEST(AimBot, LeavesAFadedNinjaAloneAsAPlayerWhoCannotSeeIt) {
    BattleFixture battle;
    td::AimBot bot(battle.Game().GetEngine());
    td::Enemy& ninja = battle.Spawn(Eu_EnemyType::ninja, {5, 0.6f, 0}, 1);
    battle.StepSeconds(ninja.InvisibTime + 1.2);
    ASSERT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::After);
    bot.BeforeFrame();
    battle.StepFrames(1);
    EXPECT_FALSE(engine::Input::Instance()->PointerHeld());
}

} // namespace
