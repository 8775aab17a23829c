#include "app/AimBot.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "gamesupport/BattleFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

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
