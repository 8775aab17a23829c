/*
 * Plays small spawn plans on a fresh battle fixture and checks who comes onto the field, when,
 * where and in what drawing order. A plan starts through PlayPlan; frames are then stepped by
 * hand, and the results are read from the living enemies, the spawn manager's counters, the stage
 * result and the log. Progress travels as events, so a listener has to exist before the frames it
 * is meant to hear. Lanes run from 0 to 4, and each has its own running order value, which a stage
 * start sets back to zero.
 */
#include "battle/SpawnManager.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "core/EventManager.h"
#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/GameLoader.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/FloatEvents.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using support::BattleFixture;
using support::FloatEvents;
using support::Single;
using td::Eu_EnemyType;
using td::GameLoader;
using td::SpawnInfo;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Waits are counted in stepped frames, so a moment in time may land up to one frame off; kNear is
// for values that should differ by float rounding alone.
constexpr float kFrame = 1.0f / 60;
constexpr float kNear = 1e-4f;

td::SpawnManager& Director() {
    return *td::SpawnManager::Instance();
}

// Read from the config, so the tests follow the table if the lanes move. A negative lane turns
// into a huge index, which at() rejects.
float LaneY(int lane) {
    return td::ConfigManager::Instance()->EnemySpawnPointArray.at(static_cast<std::size_t>(lane)).y;
}

float ShadowY(const td::Enemy& enemy) {
    return enemy.Shadow().GetTransform().Position().y;
}

SpawnInfo Squad(std::vector<Eu_EnemyType> kinds, const std::string& squadID, int lane) {
    std::vector<int> ids;
    for (Eu_EnemyType kind : kinds) ids.push_back(static_cast<int>(kind));
    return {1, ids, lane, 1, squadID};
}

// "lane:x" of each enemy alive, to compare a formation at a glance.
std::vector<std::string> LanesAndXs(BattleFixture& battle) {
    // The places come in the order Alive() gives, which is why callers compare them unordered. One
    // decimal is enough to tell the column gaps of 1.0 and 1.5 apart.
    std::vector<std::string> places;
    for (const td::Enemy* enemy : battle.Alive()) {
        places.push_back(
            fmt::format("{}:{:.1f}", enemy->myLayer, enemy->GetTransform().Position().x));
    }
    return places;
}

// Whether the win had been declared when each progress report went out.
class ProgressAndResult final {
public:
    struct Report {
        float progress;
        bool wonAlready;
    };

    // The registration holds this object's address, so the destructor has to take back the same
    // object and method pair. Declare it after the fixture, so that it goes first, while the event
    // manager is still there.
    ProgressAndResult() {
        td::EventManager<float>::Instance()->Registe(td::Eu_Event::OnStageProcessChange,
                                                     {this, &ProgressAndResult::Heard});
    }
    ~ProgressAndResult() {
        td::EventManager<float>::Instance()->UnRegiste(td::Eu_Event::OnStageProcessChange,
                                                       {this, &ProgressAndResult::Heard});
    }
    // A copy would carry reports without being registered itself, and its destructor would still
    // try to unregister.
    ProgressAndResult(const ProgressAndResult&) = delete;
    ProgressAndResult& operator=(const ProgressAndResult&) = delete;

    std::vector<Report> reports;

private:
    // The stage result is read while the event is being delivered. Read after the frame, it could
    // no longer tell which of the two came first.
    void Heard(float progress) {
        reports.push_back({progress, GameLoader::Instance()->LastStageResult().has_value()});
    }
};

// Steps frame by frame until `done` holds, for at most `limit` seconds of game time.
template <class Done> void StepUntil(BattleFixture& battle, Done done, double limit) {
    // Running into the limit ends the loop without a failure, so the caller must check the outcome
    // itself. If the condition already holds, no frame is stepped.
    const double start = battle.Now();
    while (!done() && battle.Now() - start < limit) battle.StepFrames(1);
}

TEST(SpawnManager, EachEntryWaitsItsCoolDownWhileProgressCountsThePlannedTime) {
    BattleFixture battle;
    FloatEvents progress(td::Eu_Event::OnStageProcessChange);
    // An entry's wait runs after it and before the next one: the first wolf comes at 0 s, the
    // second at 0.3 s, and the second's own wait still counts toward the 0.6 s total.
    battle.PlayPlan({Single(Eu_EnemyType::wolf, 1, 0.3f), Single(Eu_EnemyType::wolf, 3, 0.3f)});
    ASSERT_EQ(battle.Alive().size(), 1u) << "the first entry comes at once";
    const double firstAt = battle.Now();

    StepUntil(
        battle, [&battle] { return battle.Alive().size() == 2; }, 1);
    EXPECT_NEAR(battle.Now() - firstAt, 0.3, kFrame) << "the second comes a wait later";
    const std::vector<float> firstWait = progress.Values();
    ASSERT_FALSE(firstWait.empty());
    // One frame is 1/60 s, so the first report is about 0.0167 / 0.6 = 0.028. The wait ends near
    // 0.3 / 0.6 = 0.5.
    EXPECT_NEAR(firstWait.front(), kFrame / 0.6f, kNear) << "one frame of the 0.6 s planned";
    EXPECT_NEAR(firstWait.back(), 0.5f, kFrame / 0.6f);
    EXPECT_TRUE(std::ranges::is_sorted(firstWait));

    // Dropping the first wait's reports makes front() the first report of the second wait, which
    // must go on from 0.5 and not start again at 0.
    progress.Clear();
    battle.StepSeconds(0.5);
    const std::vector<float> secondWait = progress.Values();
    ASSERT_FALSE(secondWait.empty());
    EXPECT_NEAR(secondWait.front(), 0.5f + kFrame / 0.6f, kNear) << "the first wait counts on";
    EXPECT_NEAR(secondWait.back(), 1, kFrame / 0.6f);
    EXPECT_TRUE(std::ranges::is_sorted(secondWait));
    EXPECT_LE(secondWait.back(), 1 + kNear);
}

TEST(SpawnManager, EntriesWithoutAWaitComeInTheSameFrame) {
    BattleFixture battle;
    FloatEvents progress(td::Eu_Event::OnStageProcessChange);
    // Zero and negative waits both count as none. The last entry's 5 s does not hold it back,
    // since that wait only begins once it has come.
    battle.PlayPlan({Single(Eu_EnemyType::wolf, 0, 0), Single(Eu_EnemyType::wolf, 1, -1),
                     Single(Eu_EnemyType::wolf, 2, 5)});
    EXPECT_EQ(battle.Alive().size(), 3u);
    EXPECT_TRUE(progress.Values().empty()) << "no frame of waiting has passed yet";
}

TEST(SpawnManager, AFieldClearedDuringAWaitBringsTheNextEntryInTheNextFrame) {
    BattleFixture battle;
    battle.PlayPlan({Single(Eu_EnemyType::wolf, 1, 10), Single(Eu_EnemyType::tree, 3, 10)});
    battle.StepSeconds(1);
    FloatEvents progress(td::Eu_Event::OnStageProcessChange);
    battle.KillAll();

    battle.StepFrames(1);
    ASSERT_EQ(battle.Alive().size(), 1u);
    EXPECT_EQ(battle.Alive()[0]->enemyType, Eu_EnemyType::tree);
    battle.StepFrames(1);
    // The first wait was cut after about 1 s but counts as its full 10 s, and one frame of the
    // tree's wait follows: (10 + 1/60) / 20 is about 0.501. Counting only the time really spent
    // would give about 0.05.
    EXPECT_NEAR(progress.Last(), (10 + kFrame) / 20, kNear)
        << "the rest of the cut wait counts as passed";
}

TEST(SpawnManager, TheWinFollowsTheLastDeathWithinHalfASecondAndProgressOneComesFirst) {
    BattleFixture battle;
    battle.PlayPlan({Single(Eu_EnemyType::wolf, 2, 0.1f)});
    // Three seconds far outlast the 0.1 s wait, so only the living wolf can be holding the win
    // back.
    battle.StepSeconds(3);
    EXPECT_FALSE(GameLoader::Instance()->LastStageResult()) << "an enemy still stands";

    // Listening starts after the plan's wait has run out, so the reports of that wait stay out of
    // the count and the single one expected is the final 1.
    ProgressAndResult heard;
    battle.KillAll();
    const double lastDeath = battle.Now();
    StepUntil(
        battle, [] { return GameLoader::Instance()->LastStageResult().has_value(); }, 2);
    EXPECT_EQ(GameLoader::Instance()->LastStageResult(), td::Eu_StageResult::Win);
    EXPECT_LE(battle.Now() - lastDeath, 0.5 + kFrame);
    ASSERT_EQ(heard.reports.size(), 1u);
    EXPECT_FLOAT_EQ(heard.reports[0].progress, 1);
    EXPECT_FALSE(heard.reports[0].wonAlready);

    battle.StepSeconds(2);
    EXPECT_EQ(heard.reports.size(), 1u) << "the plan is over and stays over";
}

// Squad grids run down the lanes from the entry's lane and back from the squad line, a column
// apart, or a stone's width apart when any of the kinds is a stone.
TEST(SpawnManager, ASquadStandsAsItsGridDrawsIt) {
    struct Case {
        SpawnInfo entry;
        std::vector<std::string> places;
    };
    // From lane 1 the grid "4_2" fills lanes 1 and 2 with two columns each. Wolves stand at 8.6
    // and 9.6, stones at 8.6 and 8.6 + 1.5 = 10.1. In the mixed squad one stone is enough to widen
    // the gap for the wolves too.
    const Case cases[] = {
        {Squad({Eu_EnemyType::stone}, "4_2", 1), {"1:8.6", "1:10.1", "2:8.6", "2:10.1"}},
        {Squad({Eu_EnemyType::wolf}, "4_2", 1), {"1:8.6", "1:9.6", "2:8.6", "2:9.6"}},
        {Squad({Eu_EnemyType::wolf, Eu_EnemyType::stone}, "4_100", 3),
         {"3:8.6", "3:10.1", "4:8.6", "4:10.1"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one squad's enemies out of the next one's list.
        BattleFixture battle;
        battle.PlayPlan({c.entry});
        EXPECT_THAT(LanesAndXs(battle), testing::UnorderedElementsAreArray(c.places))
            << c.entry.SquadID;
        for (const td::Enemy* enemy : battle.Alive()) {
            EXPECT_NEAR(ShadowY(*enemy), LaneY(enemy->myLayer), kNear) << c.entry.SquadID;
            // The sorting layer follows the lane a member stands in, not the entry's lane: a squad
            // entered on lane 1 has its second row in "Enemy2".
            EXPECT_EQ(enemy->Body().SortingLayer(), fmt::format("Enemy{}", enemy->myLayer));
        }
    }
}

TEST(SpawnManager, ATwoKindSquadPutsEachKindInItsOwnCells) {
    BattleFixture battle;
    battle.PlayPlan({Squad({Eu_EnemyType::wolf, Eu_EnemyType::stone}, "4_100", 0)});
    for (const td::Enemy* enemy : battle.Alive()) {
        // The columns stand at 8.6 and 10.1, so 9 parts them.
        const bool front = enemy->GetTransform().Position().x < 9;
        EXPECT_EQ(enemy->enemyType, front ? Eu_EnemyType::wolf : Eu_EnemyType::stone);
    }
    EXPECT_EQ(battle.Alive().size(), 4u);
}

TEST(SpawnManager, ASlimeEntryIsAPairAroundTheLaneWithTheLowerOneInFront) {
    BattleFixture battle;
    battle.PlayPlan({Single(Eu_EnemyType::slm, 2, 1)});
    std::vector<td::Enemy*> pair = battle.Alive();
    ASSERT_EQ(pair.size(), 2u);
    // Sorted by falling shadow height, so the upper slime comes first whichever of the two was
    // spawned first.
    std::ranges::sort(pair, std::greater<>{},
                      [](const td::Enemy* enemy) { return ShadowY(*enemy); });
    const td::Enemy& upper = *pair[0];
    const td::Enemy& lower = *pair[1];

    EXPECT_NEAR(ShadowY(upper), LaneY(2) + 0.2f, kNear);
    EXPECT_NEAR(ShadowY(lower), LaneY(2) - 0.2f, kNear);
    EXPECT_EQ(upper.ExtraSortingY, -1000);
    EXPECT_EQ(lower.ExtraSortingY, 1000);
    // Each took its place in the lane's order, and then its pair offset.
    EXPECT_THAT(std::vector({upper.Body().SortingOrder() - upper.ExtraSortingY,
                             lower.Body().SortingOrder() - lower.ExtraSortingY}),
                UnorderedElementsAre(0, 20));
    // Each slime moved the lane's order on by 20. The pair offsets of -1000 and 1000 are not part
    // of the running value, so later enemies in the lane are not pushed far forward.
    EXPECT_EQ(Director().order_list[2], 40);
}

TEST(SpawnManager, EachKindComesFromItsOwnTemplate) {
    BattleFixture battle;
    for (const Eu_EnemyType kind : td::AllEnemyTypes()) {
        const int id = static_cast<int>(kind);
        const td::Enemy& enemy = battle.Spawn(kind, {7.6f, 0, 0});
        EXPECT_EQ(enemy.GetGameObject().Name(), fmt::format("enemy{:02}", id));
        EXPECT_EQ(enemy.EnemyID, id);
    }
}

TEST(SpawnManager, EverySpawnAndEveryAskForTheFrontMovesTheLanesOrderOn) {
    BattleFixture battle;
    const td::Enemy& first = battle.Spawn(Eu_EnemyType::wolf, {}, 3);
    const td::Enemy& second = battle.Spawn(Eu_EnemyType::tree, {}, 3);
    battle.Spawn(Eu_EnemyType::wolf, {}, 0);
    EXPECT_EQ(first.Body().SortingOrder(), 0);
    EXPECT_EQ(second.Body().SortingOrder(), 20);
    // The list holds the next value to be given out, not the last one: two spawns in lane 3 took 0
    // and 20 and left 40.
    EXPECT_THAT(Director().order_list, ElementsAre(20, 0, 0, 40, 0));

    // Asking for the front hands out a value and uses it up. The two calls take 40 and 60, so the
    // next spawn gets 80.
    EXPECT_EQ(Director().GetLayerFront(3), 40);
    EXPECT_EQ(Director().GetLayerFront(3), 60);
    EXPECT_EQ(battle.Spawn(Eu_EnemyType::wolf, {}, 3).Body().SortingOrder(), 80);
}

TEST(SpawnManager, AStageStartCountsEnemiesAndOrdersAfresh) {
    BattleFixture battle;
    // These spawns move the ID count and three lane orders away from zero, so the checks below
    // would notice a missing reset.
    for (int lane = 0; lane < 3; ++lane) battle.Spawn(Eu_EnemyType::wolf, {}, lane);
    battle.KillAll();

    battle.PlayPlan({Single(Eu_EnemyType::wolf, 4, 1)});
    EXPECT_EQ(Director().objcetIDCount, 1);
    EXPECT_EQ(battle.Alive().at(0)->ObjID, 0);
    EXPECT_THAT(Director().order_list, ElementsAre(0, 0, 0, 0, 20));
}

TEST(SpawnManager, ABadLaneOrSquadIsReportedAndSpawnsNothing) {
    // Lanes just outside both ends, a bad lane for the slime pair, and a good lane with an unknown
    // squad. None may use up an ID or an order value.
    const SpawnInfo cases[] = {
        Single(Eu_EnemyType::wolf, -1, 1),
        Single(Eu_EnemyType::wolf, 5, 1),
        Single(Eu_EnemyType::slm, 7, 1),
        Squad({Eu_EnemyType::wolf}, "no_such_squad", 1),
    };
    for (const SpawnInfo& entry : cases) {
        BattleFixture battle;
        const int errorsBefore = battle.Game().GetLog().Count(engine::LogType::Error);
        battle.PlayPlan({entry});
        const std::string what = fmt::format("lane {} squad '{}'", entry.Layer, entry.SquadID);
        EXPECT_TRUE(battle.Alive().empty()) << what;
        EXPECT_EQ(Director().objcetIDCount, 0) << what;
        EXPECT_THAT(Director().order_list, ElementsAre(0, 0, 0, 0, 0)) << what;
        EXPECT_GT(battle.Game().GetLog().Count(engine::LogType::Error), errorsBefore) << what;
    }
}

// The drawn figures stand on their shadows, which sit below the figure's origin.
TEST(SpawnManager, AnEnemysShadowStandsOnTheLaneLineUnderTheStageLayer) {
    BattleFixture battle;
    td::GameObjectPool& pool = *td::GameObjectPool::Instance();
    // The figure is altered and returned before the plan starts, so that the spawn draws this very
    // one from the pool.
    engine::GameObject& figure = *pool.GetObject("enemy03");
    figure.Find("shadow")->GetTransform().SetLocalPosition({0, -0.3f, 0});
    pool.ReturnObject(figure);
    battle.StepFrames(8); // until the pool hands it out again

    battle.PlayPlan({Single(Eu_EnemyType::wolf, 4, 1)});
    const td::Enemy& wolf = *battle.Alive().at(0);
    // If the pool handed out another figure, the offset of 0.3 below would not apply, so the test
    // stops here.
    ASSERT_EQ(&wolf.GetGameObject(), &figure);
    EXPECT_NEAR(ShadowY(wolf), LaneY(4), kNear);
    // The shadow hangs 0.3 below the origin, so the origin must be raised by 0.3 to put the shadow
    // on the lane line.
    EXPECT_NEAR(wolf.GetTransform().Position().y, LaneY(4) + 0.3f, kNear);
    EXPECT_NEAR(wolf.GetTransform().Position().x, td::ConfigManager::EnemySpawnX, kNear);
    EXPECT_EQ(figure.Parent(), &td::BattleStage::Instance()->Layer.Get()->GetGameObject());
}

TEST(SpawnManager, ALossTakesEveryEnemyOffTheFieldAndEndsThePlan) {
    BattleFixture battle;
    std::vector<SpawnInfo> plan;
    for (int lane = 0; lane < 5; ++lane) plan.push_back(Single(Eu_EnemyType::wolf, lane, 0.5f));
    battle.PlayPlan(plan);
    // With waits of 0.5 s, the entries due at 0 and 0.5 s have come and the third is not due until
    // 1 s.
    battle.StepSeconds(0.6);
    // Kept from before the loss, because Alive() is empty afterwards and the figures themselves
    // must be seen switched off.
    const std::vector<td::Enemy*> onField = battle.Alive();
    ASSERT_EQ(onField.size(), 2u);

    GameLoader::Instance()->StageFail();
    EXPECT_TRUE(battle.Alive().empty());
    for (const td::Enemy* enemy : onField) EXPECT_FALSE(enemy->GetGameObject().ActiveSelf());
    // The other three entries would have come by 2 s of plan time, so three more seconds would
    // show any that still arrived.
    battle.StepSeconds(3);
    EXPECT_TRUE(battle.Alive().empty()) << "the rest of the plan never comes";
    EXPECT_EQ(Director().objcetIDCount, 2);
    EXPECT_EQ(GameLoader::Instance()->LastStageResult(), td::Eu_StageResult::Lose);
}

} // namespace
