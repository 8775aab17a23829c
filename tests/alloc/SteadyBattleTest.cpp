#include "gamesupport/SteadyBattle.h"
#include "battle/Wall.h"

#include <gtest/gtest.h>

namespace {

using support::SteadyBattle;

constexpr SteadyBattle::Size kSize{30, 10};
// Long enough for every arrow to end and be shot again, and for enemies to walk to their line.
constexpr int kFrames = 360;

// Steps the battle, expecting its size to hold after every frame.
void StepKeepingSize(SteadyBattle& battle) {
    for (int frame = 0; frame < kFrames; ++frame) {
        battle.StepFrame();
        ASSERT_EQ(battle.EnemiesAlive(), static_cast<std::size_t>(kSize.enemies)) << frame;
        ASSERT_EQ(battle.ArrowsInFlight(), static_cast<std::size_t>(kSize.arrows)) << frame;
    }
}

TEST(SteadyBattleTest, HittingArrowsKillWhileTheFieldKeepsItsSizeAndNobodyReachesTheWall) {
    SteadyBattle battle(kSize, SteadyBattle::Arrows::Hit);
    ASSERT_NO_FATAL_FAILURE(StepKeepingSize(battle));
    EXPECT_GT(battle.Kills(), 0);
    EXPECT_EQ(td::Wall::Instance()->GetWallHPPercent(), 1);
}

TEST(SteadyBattleTest, ScanningArrowsStrikeNobodyWhileTheFieldKeepsItsSize) {
    SteadyBattle battle(kSize, SteadyBattle::Arrows::Scan);
    ASSERT_NO_FATAL_FAILURE(StepKeepingSize(battle));
    EXPECT_EQ(battle.Kills(), 0);
    EXPECT_FALSE(battle.AnyEnemyHurt());
    EXPECT_EQ(td::Wall::Instance()->GetWallHPPercent(), 1);
}

} // namespace
