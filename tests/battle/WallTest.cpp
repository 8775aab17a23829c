#include "battle/Wall.h"

#include "balance/ConfigManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/GameLoader.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/FloatEvents.h"
#include "persistence/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::BattleFixture;
using support::FloatEvents;
using td::Eu_EnemyType;
using td::GameLoader;
using td::Wall;

constexpr float kMaxHP = td::ConfigManager::WallHP;

std::string Describe(const std::vector<int>& hits) {
    std::string text = "hits from full:";
    for (int hit : hits) {
        text += ' ';
        text += std::to_string(hit);
    }
    return text;
}

// Above half every hit counts in full; at half or below it counts half; a hit that crosses the
// line counts half for the part below it. The HUD hears the new share after every hit, and the
// stage is lost when nothing is left.
TEST(Wall, BelowHalfOfItsHitPointsEveryHitCountsHalf) {
    struct Case {
        std::vector<int> hits;
        std::vector<float> hpAfterEach;
    };
    const Case cases[] = {
        {{3}, {11}},                // above half: full damage
        {{10}, {5.5f}},             // from full across half: 4, and half of the 3 below comes back
        {{5, 4, 4}, {9, 6, 4}},     // at 9 a hit of 4 crosses to 6, then counts half
        {{7, 2}, {7, 6}},           // down to exactly half in full, then from half it is halved
        {{7, 13, 1}, {7, 0.5f, 0}}, // the last half point falls
    };
    for (const Case& c : cases) {
        BattleFixture battle;
        FloatEvents shown(td::Eu_Event::OnWallHPChange);
        std::vector<float> hpAfter;
        std::vector<float> expectedShares;
        for (std::size_t n = 0; n < c.hits.size(); ++n) {
            Wall::Instance()->WallGetDamage(c.hits[n], Eu_EnemyType::slm);
            hpAfter.push_back(Wall::Instance()->WallHp());
            expectedShares.push_back(c.hpAfterEach[n] / kMaxHP);
        }
        EXPECT_THAT(hpAfter, testing::Pointwise(testing::FloatEq(), c.hpAfterEach))
            << Describe(c.hits);
        EXPECT_THAT(shown.Values(), testing::Pointwise(testing::FloatEq(), expectedShares))
            << Describe(c.hits);
        const bool fallen = c.hpAfterEach.back() <= 0;
        EXPECT_EQ(GameLoader::Instance()->LastStageResult() == td::Eu_StageResult::Lose, fallen)
            << Describe(c.hits);
    }
}

TEST(Wall, AStageStartRebuildsItAndTellsTheHUD) {
    BattleFixture battle;
    Wall::Instance()->WallGetDamage(5, Eu_EnemyType::slm);
    FloatEvents shown(td::Eu_Event::OnWallHPChange);
    Wall::Instance()->OnStageStart();
    EXPECT_FLOAT_EQ(Wall::Instance()->WallHp(), kMaxHP);
    EXPECT_FLOAT_EQ(Wall::Instance()->GetWallHPPercent(), 1);
    EXPECT_THAT(shown.Values(), testing::ElementsAre(1.0f));
}

// A fallen wall is lost once: a blow that lands after the loss neither tells the HUD again nor
// ends the stage again (which would sweep away the next stage's enemies).
TEST(Wall, AFallenWallLosesTheStageOnce) {
    BattleFixture battle;
    Wall::Instance()->WallGetDamage(30, Eu_EnemyType::slm);
    ASSERT_EQ(GameLoader::Instance()->LastStageResult(), td::Eu_StageResult::Lose);
    const float fallenAt = Wall::Instance()->WallHp();

    battle.Spawn(Eu_EnemyType::wolf, {5, 0, 0});
    FloatEvents shown(td::Eu_Event::OnWallHPChange);
    Wall::Instance()->WallGetDamage(3, Eu_EnemyType::slm);
    EXPECT_FLOAT_EQ(Wall::Instance()->WallHp(), fallenAt);
    EXPECT_TRUE(shown.Values().empty());
    EXPECT_EQ(battle.Alive().size(), 1u) << "no second loss took the field's enemies";
}

// Lessons cannot be lost: their wall takes no notice of any blow.
TEST(Wall, InATutorialStageNothingHurtsIt) {
    for (const int level : {1, 4}) {
        BattleFixture battle({.level = level});
        ASSERT_TRUE(td::ConfigManager::Instance()->IsTeachLevel()) << level;
        FloatEvents shown(td::Eu_Event::OnWallHPChange);
        Wall::Instance()->WallGetDamage(100, Eu_EnemyType::slm);
        EXPECT_FLOAT_EQ(Wall::Instance()->WallHp(), kMaxHP) << level;
        EXPECT_TRUE(shown.Values().empty()) << level;
        EXPECT_FALSE(GameLoader::Instance()->LastStageResult()) << level;
    }
}

// Whether blows count is settled as each stage starts, from the level it plays: a lesson that
// follows a normal stage ignores them, and a normal stage after a lesson counts them again.
TEST(Wall, EachStageStartSettlesWhetherItsBlowsCount) {
    struct Case {
        int level;
        bool counts;
    };
    const Case cases[] = {{4, false}, {2, true}, {1, false}, {5, true}};
    BattleFixture battle;
    for (const Case& c : cases) {
        td::SaveData::Instance()->PutLevel(c.level);
        ASSERT_EQ(td::ConfigManager::Instance()->IsTeachLevel(), !c.counts) << c.level;
        Wall::Instance()->OnStageStart();
        Wall::Instance()->WallGetDamage(5, Eu_EnemyType::slm);
        EXPECT_EQ(Wall::Instance()->WallHp() < kMaxHP, c.counts) << c.level;
    }
}

// Every blow in a normal stage shakes the wall, even one that lands after it has fallen; in a
// lesson nothing happens at all.
TEST(Wall, ABlowPlaysItsHitExceptInALesson) {
    struct Case {
        int level;
        int firstBlow;
        bool shakes;
    };
    const Case cases[] = {{2, 1, true}, {2, 30, true}, {1, 1, false}, {4, 30, false}};
    for (const Case& c : cases) {
        BattleFixture battle({.level = c.level});
        const engine::Animator& look =
            *Wall::Instance()->GetGameObject().GetComponent<engine::Animator>();
        Wall::Instance()->WallGetDamage(c.firstBlow, Eu_EnemyType::slm);
        battle.StepSeconds(2); // the first shake, if any, is over
        Wall::Instance()->WallGetDamage(1, Eu_EnemyType::slm);
        battle.StepFrames(1);
        EXPECT_EQ(look.IsInState("Hit"), c.shakes)
            << "level " << c.level << ", after a first blow of " << c.firstBlow;
    }
}

// The stage's tally holds what each kind took off the wall, halving included and never more than
// was left; the next stage starts it afresh.
TEST(Wall, CountsWhatEachKindTookOffIt) {
    BattleFixture battle;
    Wall& wall = *Wall::Instance();
    wall.WallGetDamage(5, Eu_EnemyType::wolf);  // 14 to 9
    wall.WallGetDamage(4, Eu_EnemyType::arrow); // 9 to 6, across half
    wall.WallGetDamage(20, Eu_EnemyType::wolf); // the last 6 fall
    EXPECT_FLOAT_EQ(wall.LostTo(Eu_EnemyType::wolf), 11);
    EXPECT_FLOAT_EQ(wall.LostTo(Eu_EnemyType::arrow), 3);
    EXPECT_FLOAT_EQ(wall.LostTo(Eu_EnemyType::slm), 0);
    wall.OnStageStart();
    EXPECT_FLOAT_EQ(wall.LostTo(Eu_EnemyType::wolf), 0);
}

} // namespace
