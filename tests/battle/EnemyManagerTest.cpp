/*
 * Checks how the enemy registry picks, sorts, damages and slows enemies over a running battle.
 * Tests place enemies at chosen points, call a registry query or area hit, and read the outcome
 * from returned pointers, hit points or speeds. The registry is one shared list, and the nearest
 * and farthest queries reorder it, so an earlier call can decide who wins a later tie. Many tests
 * therefore depend on the order in which enemies are put down and queries are made. Time stands
 * still unless a test steps frames.
 */
#include "battle/EnemyManager.h"

#include "battle/Enemy.h"
#include "battle/SpawnManager.h"
#include "engine/Armature.h"
#include "gamesupport/BattleFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using support::BattleFixture;
using td::Enemy;
using td::Eu_EnemyType;
using td::Eu_SkillName;
using testing::ElementsAre;
using testing::IsEmpty;

// Serves as both current and maximum hit points in Put, and as the mark WasHit compares against,
// so even a single point of damage shows.
constexpr int kPlentyOfHP = 1000000;

// Enemies that stand where a test puts them: frozen in place, and too tough to die of a test's
// blows unless the test means them to.
class EnemyManagerTest : public testing::Test {
protected:
    // Hit points are overwritten after the spawn, replacing whatever the kind started with. Forced
    // idle keeps the enemy from walking off its spot when a test steps frames.
    Enemy& Put(Eu_EnemyType kind, float x, float y = 0, int lane = 2) {
        Enemy& enemy = battle.Spawn(kind, {x, y, 0}, lane);
        enemy.HP = enemy.Max_HP = kPlentyOfHP;
        enemy.SetForceIdle(true);
        return enemy;
    }
    Enemy& PutWolf(float x, float y = 0) { return Put(Eu_EnemyType::wolf, x, y); }

    // Meaningful just for enemies from Put whose HP the test has not set by hand. A blow that took
    // no hit points would read as a miss.
    static bool WasHit(const Enemy& enemy) { return enemy.HP < kPlentyOfHP; }

    td::EnemyManager& Registry() { return battle.Registry(); }

    BattleFixture battle;
};

// Keeps the order of the list it is given, so an ElementsAre on the result checks the sorting as
// well as the members.
std::vector<float> XsOf(const std::vector<Enemy*>& enemies) {
    std::vector<float> xs;
    for (const Enemy* enemy : enemies) xs.push_back(enemy->GetTransform().Position().x);
    return xs;
}

// Enemies still entering the screen keep their places in the count but are never chosen.
TEST_F(EnemyManagerTest, TheSortedQueriesSkipEnemiesStillEnteringTheScreen) {
    // Put down out of order, so the ascending lists below can come only from a sort. 7.5 and 8 are
    // the two still entering.
    PutWolf(7.5f);
    PutWolf(2);
    PutWolf(8);
    PutWolf(5);
    // The three nearest are 2, 5 and 7.5. The last uses up a place and is then dropped, which
    // leaves two.
    EXPECT_THAT(XsOf(Registry().GetEnemyList_NearestToGoal(3)), ElementsAre(2, 5));
    EXPECT_THAT(XsOf(Registry().GetEnemyList_NearestToGoal(10)), ElementsAre(2, 5));
    EXPECT_THAT(XsOf(Registry().AllEnemies()), ElementsAre(2, 5, 7.5f, 8)) << "sorted in place";
    // The two farthest are 8 and 7.5, both still entering. The query does not go on to 5 and 2 to
    // fill their places.
    EXPECT_THAT(Registry().GetEnemyList_FarthestFromGoal(2), IsEmpty());
    EXPECT_EQ(Registry().GetEnemy_NearestFromGoal()->GetTransform().Position().x, 2);
}

TEST_F(EnemyManagerTest, TheFarthestIsNoneWhileTheRightmostIsStillEntering) {
    EXPECT_EQ(Registry().GetEnemy_FarthestFromGoal(), nullptr) << "an empty field";
    PutWolf(3);
    EXPECT_EQ(Registry().GetEnemy_FarthestFromGoal()->GetTransform().Position().x, 3);
    // The enemy at 3 is still on screen, but the query judges the rightmost one alone and does not
    // fall back to the next.
    PutWolf(7.2f);
    EXPECT_EQ(Registry().GetEnemy_FarthestFromGoal(), nullptr);
}

TEST_F(EnemyManagerTest, ASingleCircleHitTakesTheNearestAndTheEarlierOnATie) {
    Enemy& left = PutWolf(1);
    Enemy& right = PutWolf(3);
    // About 0.51 from the centre at (2, 0), against exactly 1 for the other two, so it wins
    // although it was registered last.
    Enemy& nearer = PutWolf(2.1f, 0.5f);
    std::vector<int> exclude;
    EXPECT_EQ(
        Registry().DamageEnemy_CircleRange_Single({2, 0, 0}, 1, Eu_SkillName::Arrow, &exclude),
        &nearer);
    // The first call added the nearer wolf's id to the list, so the choice is now between the two
    // that are tied.
    EXPECT_EQ(
        Registry().DamageEnemy_CircleRange_Single({2, 0, 0}, 1, Eu_SkillName::Arrow, &exclude),
        &left)
        << "both 1 away: the one registered first";
    EXPECT_FALSE(WasHit(right));
    // The closest wolf stands at 1, which is 3 away and out of reach. A null list is accepted and
    // means that no one is excluded.
    EXPECT_EQ(
        Registry().DamageEnemy_CircleRange_Single({-2, 0, 0}, 1, Eu_SkillName::Arrow, nullptr),
        nullptr);
}

// Equally near enemies go to the one first in the registry, and asking for the nearest enemy
// sorts the registry: the same tie then goes to the one further left.
TEST_F(EnemyManagerTest, ATieGoesToTheEarlierInTheRegistryAsTheLastSortLeftIt) {
    Enemy& right = PutWolf(3);
    Enemy& left = PutWolf(1);
    EXPECT_EQ(Registry().DamageEnemy_CircleRange_Single({2, 0, 0}, 1, Eu_SkillName::Arrow, nullptr),
              &right);
    // This query is needed for its side effect: it sorts the registry by x and so puts the left
    // wolf first. Without it the next hit would go to the right one again.
    ASSERT_EQ(Registry().GetEnemy_NearestFromGoal(), &left);
    EXPECT_EQ(Registry().DamageEnemy_CircleRange_Single({2, 0, 0}, 1, Eu_SkillName::Arrow, nullptr),
              &left);
}

// A circle that reaches only the very spot an enemy stands on finds it wherever it moved to
// this frame, by whatever moved it: the registry's scans never see an older place.
TEST_F(EnemyManagerTest, AnEnemyIsHitExactlyWhereItNowStandsHoweverItMoved) {
    // The scan adds the enemy's own radius to the circle's, so passing that radius negated leaves
    // a reach of zero. Only a distance of exactly 0 then counts as a hit, and a position even
    // slightly out of date would miss.
    const auto hitOnlyAt = [this](engine::Vector3 spot, const Enemy& enemy) {
        return Registry().DamageEnemy_CircleRange_Single(spot, -enemy.HitDistance,
                                                         Eu_SkillName::Fire, nullptr);
    };
    struct Case {
        const char* how;
        // Must yield a reference to the live enemy. A lambda with no stated return type would
        // deduce a plain value, hence std::ref in the first case and the explicit return type in
        // the others.
        std::function<Enemy&()> move;
    };
    const Case cases[] = {
        {"spawned at its lane's spawn point",
         [] { return std::ref(*td::SpawnManager::Instance()->SpawnEnemy(3, 1, 0, 0)); }},
        {"walked for a frame",
         [this]() -> Enemy& {
             // Spawned directly rather than through PutWolf, whose forced idle would stop it from
             // walking.
             Enemy& wolf = battle.Spawn(Eu_EnemyType::wolf, {5, 0, 0});
             battle.StepFrames(1);
             return wolf;
         }},
        {"held back at its attack line",
         [this]() -> Enemy& {
             // Starts beyond its attack line, so the frame that follows moves it back by
             // correction rather than by walking.
             Enemy& wolf = battle.Spawn(Eu_EnemyType::wolf, {-9, 0, 0});
             battle.StepFrames(1);
             return wolf;
         }},
        {"knocked back by an arrow",
         [this]() -> Enemy& {
             Enemy& wolf = PutWolf(4);
             Registry().DamageEnemy(&wolf, Eu_SkillName::Arrow);
             battle.StepFrames(3);
             return wolf;
         }},
    };
    for (const Case& c : cases) {
        // Clears the previous case's enemy, so that a hit can only mean the one this case moved.
        battle.KillAll();
        Enemy& enemy = c.move();
        // The probes below deal real Fire damage, and the enemy has to outlive the first to be
        // looked for by the second.
        enemy.HP = enemy.Max_HP = kPlentyOfHP;
        const engine::Vector3 now = enemy.GetTransform().Position();
        EXPECT_EQ(hitOnlyAt(now, enemy), &enemy) << c.how;
        EXPECT_EQ(hitOnlyAt(now + engine::Vector3{0.001f, 0, 0}, enemy), nullptr) << c.how;
    }
}

// The registry is sorted in place as a stable sort would leave it, ask after ask, while
// enemies overtake each other, draw level, and are asked for nearest and farthest by turns.
TEST_F(EnemyManagerTest, TheSortedRegistryMatchesAStableSortAfterEveryOvertaking) {
    // One round: the enemy with this index in startXs moves to toX, then the registry is asked for
    // its nearest or its farthest.
    struct Step {
        int enemy;
        float toX;
        bool nearestFirst;
    };
    // Enemies 1 and 3 both start at 2, so there is a tie to keep stable from the very first sort.
    const float startXs[] = {5, 2, 6, 2, 3.5f};
    const Step steps[] = {
        {0, 5, true}, {2, 1, true},    {1, 6, true},     {3, 6, false},   {4, 6, false},
        {0, 6, true}, {2, 6.5f, true}, {1, 0.5f, false}, {3, 0.5f, true},
    };
    std::vector<Enemy*> enemies;
    for (const float x : startXs) enemies.push_back(&PutWolf(x));
    // A copy taken before any sort and from then on sorted separately. It is not refreshed from
    // the registry, so an order that goes wrong in one round is not forgiven in the next.
    std::vector<Enemy*> expected = Registry().AllEnemies();
    for (const Step& step : steps) {
        enemies[static_cast<std::size_t>(step.enemy)]->MoveTo({step.toX, 0, 0});
        const auto x = [](const Enemy* enemy) { return enemy->GetTransform().Position().x; };
        if (step.nearestFirst) {
            std::ranges::stable_sort(expected, std::less<>{}, x);
        } else {
            // Sorting with greater, rather than reversing an ascending list, keeps ties in their
            // present order. In the fourth step enemy 3 joins enemy 1 at 6 while ahead of it in
            // the list, and must stay ahead.
            std::ranges::stable_sort(expected, std::greater<>{}, x);
        }
        // Has to run before the registry is compared, because asking is what sorts it.
        const Enemy* first = step.nearestFirst ? Registry().GetEnemy_NearestFromGoal()
                                               : Registry().GetEnemy_FarthestFromGoal();
        EXPECT_THAT(Registry().AllEnemies(), testing::ElementsAreArray(expected))
            << "enemy " << step.enemy << " to " << step.toX;
        // The limit itself still counts as on screen. When the front enemy is past it, the answer
        // must be null even if others are in view.
        const bool onScreen = x(expected.front()) <= td::EnemyManager::kOnScreenX;
        EXPECT_EQ(first, onScreen ? expected.front() : nullptr);
    }
}

// A piercing arrow carries one list through its whole flight.
TEST_F(EnemyManagerTest, AnExclusionListNeverLetsTheSameEnemyBeHitTwiceAcrossCalls) {
    Enemy& first = PutWolf(2);
    Enemy& second = PutWolf(2.2f);
    std::vector<int> exclude;
    // About 0.1 from either wolf, so both are within reach in all three calls and only the list
    // can change the outcome.
    const engine::Vector3 center{2.1f, 0, 0};
    EXPECT_EQ(
        Registry().DamageEnemy_CircleRange_Single(center, 0.5f, Eu_SkillName::Arrow, &exclude),
        &first);
    EXPECT_EQ(
        Registry().DamageEnemy_CircleRange_Single(center, 0.5f, Eu_SkillName::Arrow, &exclude),
        &second);
    EXPECT_EQ(
        Registry().DamageEnemy_CircleRange_Single(center, 0.5f, Eu_SkillName::Arrow, &exclude),
        nullptr);
    EXPECT_THAT(exclude, ElementsAre(first.ObjID, second.ObjID));

    // The wave gets a fresh list. With the arrow's list, which already holds both ids, it would
    // hit no one.
    std::vector<int> waveList;
    Registry().DamageEnemy_CircleRange_All(center, 0.5f, Eu_SkillName::EnergyWave, &waveList);
    const int afterOneWave = first.HP;
    Registry().DamageEnemy_CircleRange_All(center, 0.5f, Eu_SkillName::EnergyWave, &waveList);
    EXPECT_EQ(first.HP, afterOneWave);
    EXPECT_THAT(waveList, ElementsAre(first.ObjID, second.ObjID));
}

// The circle widens by each enemy's own radius.
TEST_F(EnemyManagerTest, ACircleReachesEveryEnemyWhoseRadiusTouchesIt) {
    // Row 3 is the wolf's, so this is the radius of the enemies put down next.
    const float radius = Registry().GetEnemyCFGByID(3)->hitDistance;
    // Centre 1 plus circle 0.5 plus the wolf's radius is the farthest reach. This one stands 0.001
    // inside it, the next 0.01 outside.
    Enemy& touching = PutWolf(1 + 0.5f + radius - 0.001f);
    Enemy& beyond = PutWolf(1 + 0.5f + radius + 0.01f);
    Registry().DamageEnemy_CircleRange_All({1, 0, 0}, 0.5f, Eu_SkillName::Fire, nullptr);
    EXPECT_TRUE(WasHit(touching));
    EXPECT_FALSE(WasHit(beyond));
}

TEST_F(EnemyManagerTest, AnAreaHitThatKillsASplitterSparesTheSlimesBornOfIt) {
    Enemy& splitter = Put(Eu_EnemyType::split, 2);
    // Low enough for the arrow to kill, so the split happens while the area hit is still being
    // dealt. The slimes appear well inside the same circle of 3.
    splitter.HP = 1;
    Registry().DamageEnemy_CircleRange_All({2, 0, 0}, 3, Eu_SkillName::Arrow, nullptr);
    const std::vector<Enemy*> slimes = Registry().AllEnemies();
    ASSERT_EQ(slimes.size(), 2u);
    for (const Enemy* slime : slimes) {
        EXPECT_EQ(slime->enemyType, Eu_EnemyType::slm);
        // Full hit points show that the blow which bore them did not go on to strike them.
        EXPECT_EQ(slime->HP, slime->Max_HP);
    }
}

TEST_F(EnemyManagerTest, ALineHitReachesWhatLiesWithinItsWidthOfTheSegment) {
    struct Case {
        engine::Vector3 at;
        bool hit;
        const char* where;
    };
    // A wolf is hit when its distance to the nearest point of the segment is within the line's 0.5
    // plus its own radius. Past the end at x = 4, that distance is measured from the end point.
    const float reach = 0.5f + td::EnemyManager::Instance()->GetEnemyCFGByID(3)->hitDistance;
    const Case cases[] = {
        {{2, 0, 0}, true, "on the segment"},
        {{2, reach - 0.01f, 0}, true, "just within its width"},
        {{2, reach + 0.01f, 0}, false, "just beyond its width"},
        {{4 + reach - 0.01f, 0, 0}, true, "just past the end, within reach of it"},
        {{4 + reach + 0.01f, 0, 0}, false, "past the end, out of reach"},
        {{-reach - 0.01f, 0, 0}, false, "before the start, out of reach"},
    };
    std::vector<Enemy*> wolves;
    // Pushed in the order of the cases, so wolves[i] belongs to cases[i] in the check below.
    for (const Case& c : cases) wolves.push_back(&PutWolf(c.at.x, c.at.y));
    Registry().DamageEnemy_LineRange({0, 0, 0}, {4, 0, 0}, 0.5f, Eu_SkillName::Laser);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(WasHit(*wolves[i]), cases[i].hit) << cases[i].where;
    }
}

// The arcane wall burns only what stands right of it, within each enemy's own radius.
TEST_F(EnemyManagerTest, TheArcaneWallHitsOnlyWhatStandsJustRightOfIt) {
    const float radius = td::EnemyManager::Instance()->GetEnemyCFGByID(3)->hitDistance;
    Enemy& onTheLine = PutWolf(0);
    Enemy& atItsRadius = PutWolf(radius);
    Enemy& beyond = PutWolf(radius + 0.01f);
    Enemy& behind = PutWolf(-0.1f);
    // With the wall at 0, an x of 0 or less is out, an x equal to the radius is in, and 0.01 more
    // is out again.
    Registry().DamageEnemy_XAxisRange(0, Eu_SkillName::ArcaneWall);
    EXPECT_FALSE(WasHit(onTheLine));
    EXPECT_TRUE(WasHit(atItsRadius));
    EXPECT_FALSE(WasHit(beyond));
    EXPECT_FALSE(WasHit(behind));
}

TEST_F(EnemyManagerTest, TheSlowDownStripSlowsAndRevealsWhatIsStrictlyInsideIt) {
    Enemy& inside = Put(Eu_EnemyType::ninja, 2);
    Enemy& onTheEdge = PutWolf(3);
    Enemy& outside = PutWolf(-1.5f);
    // The strip lies around x = 2 and ends at 3, where the edge itself is not inside.
    Registry().SlowDownEnemey_RectRange(2, 1);
    EXPECT_FLOAT_EQ(inside.MoveSpeed, td::EnemyManager::kSlowDownSpeed);
    // The animation slows by the same ratio as the walk, so the figure's steps still match its
    // pace.
    EXPECT_FLOAT_EQ(inside.Body().TimeScale(),
                    td::EnemyManager::kSlowDownSpeed / inside.cfg.moveSpeed);
    EXPECT_EQ(inside.InvisibStep(), td::EU_InvisibStep::Break);
    EXPECT_FLOAT_EQ(onTheEdge.MoveSpeed, Registry().GetEnemyMoveSpeed(3));
    EXPECT_FLOAT_EQ(outside.MoveSpeed, Registry().GetEnemyMoveSpeed(3));

    // Out of the strip, at its own pace again at once.
    inside.MoveTo({0.5f, 0, 0});
    // The same call that slows also lets go: an enemy it finds outside the strip gets its own
    // speed back. Row 9 is the ninja's.
    Registry().SlowDownEnemey_RectRange(2, 1);
    EXPECT_FLOAT_EQ(inside.MoveSpeed, Registry().GetEnemyMoveSpeed(9));
}

TEST_F(EnemyManagerTest, TheFingerSlashLessonPicksTheUpperNearAndTheLowerFar) {
    Enemy& upperNear = PutWolf(1, 1.6f);
    Enemy& lowerFar = PutWolf(5, -2.4f);
    EXPECT_THAT(Registry().GetTeachFingerSlashEnemy(), ElementsAre(&upperNear, &lowerFar))
        << "fewer than three: the registry as it is";
    // A third enemy, between the others in both x and y, makes the query really choose, and it
    // must leave this one out.
    PutWolf(3, 0);
    EXPECT_THAT(Registry().GetTeachFingerSlashEnemy(), ElementsAre(&upperNear, &lowerFar));
}

// A loss clears the field without a death: no split, no blast, no count of the dead.
TEST_F(EnemyManagerTest, RemovingAllEnemiesEmptiesTheFieldWithoutDeaths) {
    // These two kinds do something when they die, one splitting and one exploding, so a removal
    // that passed for a death would show.
    Put(Eu_EnemyType::split, 2);
    Put(Eu_EnemyType::boom, 3);
    Registry().AllEnemy_Remove();
    EXPECT_TRUE(Registry().IsAllEnemyDie());
    EXPECT_EQ(Registry().DeadCount(), 0);
    // Runs a frame so that anything spawned late by the removal would be seen by the second check.
    battle.StepFrames(1);
    EXPECT_TRUE(Registry().IsAllEnemyDie());
}

TEST_F(EnemyManagerTest, LookUpsAndSumsOverTheLiving) {
    Enemy& first = PutWolf(1);
    Enemy& second = PutWolf(2);
    first.HP = 10;
    second.HP = 5;
    EXPECT_EQ(Registry().GetTotalHP(), 15);
    EXPECT_EQ(Registry().GetTotalMaxHP(), 2 * kPlentyOfHP);
    // The threshold is inclusive: a total of 15 counts as too low for 15, but not for 14.
    EXPECT_TRUE(Registry().IsEnemyHPTooLow(15));
    EXPECT_FALSE(Registry().IsEnemyHPTooLow(14));
    EXPECT_EQ(Registry().GetEnemyByID(second.ObjID), &second);
    EXPECT_EQ(Registry().GetEnemyByID(-1), nullptr);
    // The pick is random, so only membership can be checked. The extra parentheses keep the macro
    // from splitting its argument at the comma inside the braces.
    EXPECT_THAT((std::vector<Enemy*>{&first, &second}),
                testing::Contains(Registry().GetEnemy_Random()));
}

TEST_F(EnemyManagerTest, DamagingNoEnemyIsReportedAndChangesNothing) {
    // A null target is reported as an error and the call returns. The message is matched whole, so
    // its text must stay identical to the one logged.
    Registry().DamageEnemy(nullptr, Eu_SkillName::Arrow);
    EXPECT_THAT(battle.Game().GetLog().Messages(engine::LogType::Error),
                testing::Contains("尝试伤害敌人出错，Target为空"));
}

} // namespace
