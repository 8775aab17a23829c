#include "battle/BattleStage.h"
#include "battle/SpawnManager.h"
#include "battle/Wall.h"
#include "game/GameLoader.h"
#include "persistence/SaveData.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/FloatEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using support::BattleFixture;
using support::FloatEvents;
using td::GameLoader;

constexpr double kLongestStage = 600;

int Spawned() {
    return td::SpawnManager::Instance()->objcetIDCount;
}

// A normal stage with nobody on the tower: the plan comes after the opening second, the enemies
// wear the wall down blow by blow, and when it falls the stage is lost, the field is cleared and
// the rest of the plan never comes.
TEST(UndefendedStage, ANormalStagePlaysItsPlanUntilTheWallFalls) {
    BattleFixture battle;
    FloatEvents progress(td::Eu_Event::OnStageProcessChange);
    FloatEvents wall(td::Eu_Event::OnWallHPChange);
    GameLoader& loader = *GameLoader::Instance();

    loader.StageStart();
    ASSERT_TRUE(td::BattleStage::Instance()->IsStageRunning);
    battle.StepSeconds(GameLoader::kStageOpening - 0.1);
    EXPECT_EQ(Spawned(), 0) << "nothing comes while the stage opens";
    battle.StepSeconds(0.2);
    EXPECT_GE(Spawned(), 1);

    const double started = battle.Now();
    while (td::BattleStage::Instance()->IsStageRunning && battle.Now() - started < kLongestStage)
        battle.StepFrames(1);
    ASSERT_FALSE(td::BattleStage::Instance()->IsStageRunning) << "the stage never ended";
    EXPECT_EQ(loader.LastStageResult(), td::Eu_StageResult::Lose);

    ASSERT_FALSE(wall.Values().empty());
    EXPECT_FLOAT_EQ(wall.Values().front(), 1) << "the stage began with a full wall";
    EXPECT_TRUE(std::ranges::is_sorted(wall.Values(), std::greater<>{}));
    EXPECT_LE(wall.Last(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(progress.Values()));

    const int spawnedAtLoss = Spawned();
    EXPECT_TRUE(battle.Alive().empty());
    battle.StepSeconds(30);
    EXPECT_TRUE(battle.Alive().empty());
    EXPECT_EQ(Spawned(), spawnedAtLoss);
    EXPECT_EQ(loader.LastStageResult(), td::Eu_StageResult::Lose);
    EXPECT_EQ(battle.Game().Save().GetInt(td::Eu_FX::Level), 2) << "a loss keeps the level";
}

// A stage lost while it is still opening never lets its plan start afterwards.
TEST(UndefendedStage, AStageLostWhileItOpensNeverSendsItsEnemies) {
    BattleFixture battle;
    GameLoader& loader = *GameLoader::Instance();
    loader.StageStart();
    battle.StepSeconds(GameLoader::kStageOpening / 2);
    loader.StageFail();
    battle.StepSeconds(5);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(battle.Alive().empty());
}

} // namespace
