/*
 * Plans stages from seeded fixtures and checks the resulting list of SpawnInfo entries, in which
 * streams of singles are each closed by a squad. A test writes the saved values it needs first and
 * calls StartStage after that, since the plan is built from them. Where a rule rests on random
 * draws, the test repeats over many seeds, and each seed gets a fixture of its own so that no draw
 * carries over. Small helpers cut a plan into squads or rounds and look up speeds and hit points
 * in the enemy table, so that expectations follow the table.
 */
#include "balance/SpawnPlanner.h"

#include "balance/ConfigManager.h"
#include "battle/EnemyManager.h"
#include "persistence/SaveData.h"
#include "gamesupport/BalanceFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using support::BalanceFixture;
using td::ConfigManager;
using td::Eu_FX;
using td::SpawnInfo;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::Le;
using testing::UnorderedElementsAre;

// Ids in the enemy table. Their numeric order is not the unlock order: the wolf (3) is unlocked
// before the tree (2).
constexpr int kSlm = 1, kTree = 2, kWolf = 3, kBoom = 7;

// Copies the squads in plan order, so index 0 is the squad that closes the first round.
std::vector<SpawnInfo> SquadsOf(const std::vector<SpawnInfo>& plan) {
    std::vector<SpawnInfo> squads;
    std::ranges::copy_if(plan, std::back_inserter(squads), &SpawnInfo::IsSquad);
    return squads;
}

float SpeedOf(int kind) {
    return td::EnemyManager::Instance()->GetEnemyMoveSpeed(kind);
}

// The kind must have a row in the table, because the pointer is used unchecked.
int HitPointsOf(int kind) {
    return td::EnemyManager::Instance()->GetEnemyCFGByID(kind)->hp;
}

// The entries of one round: its singles, then its squad.
std::vector<std::vector<SpawnInfo>> RoundsOf(const std::vector<SpawnInfo>& plan) {
    std::vector<std::vector<SpawnInfo>> rounds(1);
    for (const SpawnInfo& entry : plan) {
        rounds.back().push_back(entry);
        // A squad closes its round, so the next entry starts a new one.
        if (entry.IsSquad()) rounds.emplace_back();
    }
    // Drops the empty round opened after the last squad. This relies on the plan ending with a
    // squad; singles after it would be dropped too.
    rounds.pop_back();
    return rounds;
}

TEST(SpawnPlanner, TheFirstTwoNormalStagesEndWithTheirFixedSquads) {
    struct Case {
        int level;
        const char* squad;
        int kind;
    };
    for (const Case& c : {Case{2, "3_1", kWolf}, Case{3, "3_0", kTree}}) {
        BalanceFixture fixture;
        fixture.Set({{Eu_FX::Level, c.level}});
        const std::vector<SpawnInfo> plan = fixture.StartStage();
        // Guarantees a single besides the squad. Without it the Each check below would pass on an
        // empty list.
        ASSERT_GE(plan.size(), 2u);
        const std::vector<SpawnInfo> squads = SquadsOf(plan);
        ASSERT_EQ(squads.size(), 1u) << "one round";
        EXPECT_EQ(plan.back().SquadID, c.squad);
        EXPECT_THAT(plan.back().EnemyIDList, ElementsAre(c.kind));
        // Both cases compare with the wolf, so the squad of trees at stage 3 carries the wolf's
        // speed and not its own.
        EXPECT_FLOAT_EQ(plan.back().MoveSpeed, SpeedOf(kWolf)) << "planned at the wolves' pace";
        const std::vector<SpawnInfo> singles(plan.begin(), plan.end() - 1);
        EXPECT_THAT(singles, Each(Field(&SpawnInfo::CoolDownTime, 0.3f)));
        const std::vector<int> kinds = fixture.Save().GetLevelSpawnEnemyIDList();
        for (const SpawnInfo& single : singles) {
            ASSERT_EQ(single.EnemyIDList.size(), 1u);
            EXPECT_THAT(kinds, testing::Contains(single.EnemyIDList[0]));
            EXPECT_FLOAT_EQ(single.MoveSpeed, SpeedOf(single.EnemyIDList[0]));
        }
    }
}

TEST(SpawnPlanner, TheLastRoundOfAStageThatUnlocksAKindIsASquadOfIt) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        BalanceFixture fixture(seed);
        fixture.Set({{Eu_FX::Level, 11}});
        // Winning stage 11 is what stores the kinds of stage 12, the bomber among them; setting
        // the level to 12 directly would skip that step.
        fixture.Save().OnStageWin(0.5f);
        ASSERT_EQ(fixture.Save().GetInt(Eu_FX::Level), 12);
        const std::vector<int> kinds = fixture.Save().GetLevelSpawnEnemyIDList();
        const std::vector<SpawnInfo> squads = SquadsOf(fixture.StartStage());
        ASSERT_EQ(squads.size(), 2u);
        EXPECT_THAT(squads[1].EnemyIDList, ElementsAre(kBoom));
        EXPECT_FLOAT_EQ(squads[1].MoveSpeed, SpeedOf(kBoom));
        // The earlier round is not tied to the new kind: its squad may hold whichever kinds the
        // stage has.
        for (const int kind : squads[0].EnemyIDList) EXPECT_THAT(kinds, testing::Contains(kind));
    }
}

// The kinds are stored in the order they were unlocked (slime, wolf, tree, bomber), however
// they were drawn, and the kind new at the level is always among them.
TEST(SpawnPlanner, AWonStageStoresTheNextLevelsKindsInUnlockOrder) {
    const std::vector<int> unlockOrder = {kSlm, kWolf, kTree, kBoom};
    std::set<std::vector<int>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        BalanceFixture fixture(seed);
        fixture.Set({{Eu_FX::Level, 11}});
        fixture.Save().OnStageWin(1);
        const std::vector<int> kinds = fixture.Save().GetIntList(Eu_FX::StageSpawnEnemyID);
        ASSERT_EQ(kinds.size(), 3u);
        EXPECT_EQ(kinds.back(), kBoom);
        // std::ranges::includes needs both lists sorted by the same comparison, so ids are
        // compared by their place in unlockOrder. Slime, wolf, bomber has places 0, 1, 3 and
        // passes; with tree before wolf, the wolf would be sought after the tree and not found.
        EXPECT_TRUE(std::ranges::includes(unlockOrder, kinds, [&](int a, int b) {
            return std::ranges::find(unlockOrder, a) < std::ranges::find(unlockOrder, b);
        })) << testing::PrintToString(kinds);
        seen.insert(kinds);
    }
    // The bomber is fixed, which leaves two places for three older kinds: three possible pairs,
    // and the forty seeds together must reach each of them.
    EXPECT_THAT(seen, UnorderedElementsAre(ElementsAre(kSlm, kWolf, kBoom),
                                           ElementsAre(kSlm, kTree, kBoom),
                                           ElementsAre(kWolf, kTree, kBoom)));
}

TEST(SpawnPlanner, KindsAreDrawnOnceACycleAndNeverTwiceInARow) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        BalanceFixture fixture(seed);
        fixture.Save().SetIntList(Eu_FX::StageSpawnEnemyID, {kSlm, kWolf, kTree});
        ConfigManager& config = fixture.Config();
        std::vector<int> draws;
        // Five draws from three kinds cover one full cycle and two draws of the next.
        for (int i = 0; i < 5; ++i) draws.push_back(config.GetNotRepetRandomEnemyID());
        EXPECT_THAT(std::vector(draws.begin(), draws.begin() + 3),
                    UnorderedElementsAre(kSlm, kWolf, kTree));
        // This pair spans the border between two cycles, where a fresh shuffle alone could repeat
        // the last kind.
        EXPECT_NE(draws[3], draws[2]) << "seed " << seed;
        EXPECT_NE(draws[4], draws[3]) << "seed " << seed;
    }
}

TEST(SpawnPlanner, LanesAreDrawnOnceEveryFive) {
    BalanceFixture fixture;
    ConfigManager& config = fixture.Config();
    // The same ConfigManager serves all four cycles, so a lane left over or drawn twice in one
    // would show up there or in the next.
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::vector<int> lanes;
        for (int i = 0; i < 5; ++i) lanes.push_back(config.GetNotRepetRandomLayer());
        EXPECT_THAT(lanes, UnorderedElementsAre(0, 1, 2, 3, 4));
    }
}

// Every row of a squad lands in a lane: a squad of five rows always starts in the top lane,
// and a lower squad is placed anywhere it fits.
TEST(SpawnPlanner, SquadsArePlacedWhereAllTheirRowsFit) {
    std::map<int, std::set<int>> lanesByHeight;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        BalanceFixture fixture(seed);
        // Levels 21 to 80, one for each seed, to meet squads of different heights.
        fixture.Set({{Eu_FX::Level, 20 + static_cast<int>(seed)}});
        for (const SpawnInfo& squad : SquadsOf(fixture.StartStage())) {
            const int height =
                fixture.Config().enemySquadManager.GetSquadCFGByID(squad.SquadID)->Height;
            lanesByHeight[height].insert(squad.Layer);
        }
    }
    for (const auto& [height, lanes] : lanesByHeight) {
        // The lanes are 0 to 4 and Layer is the squad's top one, so a squad of height 3 may start
        // no lower than lane 5 - 3 = 2.
        EXPECT_THAT(lanes, Each(AllOf(Ge(0), Le(5 - height)))) << "height " << height;
    }
    // Indexing a height that was never planned creates an empty set, so this also fails when no
    // squad of five rows turned up.
    EXPECT_THAT(lanesByHeight[5], ElementsAre(0));
    EXPECT_THAT(lanesByHeight[3], ElementsAre(0, 1, 2)) << "lanes 0 to 2 all reached";
}

TEST(SpawnPlanner, EachRoundStreamsFasterAndEndsWithASquadWithinItsShare) {
    BalanceFixture fixture;
    fixture.Set({{Eu_FX::Level, 30}});
    const std::vector<SpawnInfo> plan = fixture.StartStage();
    const std::vector<std::vector<SpawnInfo>> rounds = RoundsOf(plan);
    ASSERT_EQ(rounds.size(), 3u);
    const float intervals[] = {0.3f, 0.2f, 0.1f};
    const float shares[] = {0.3f, 0.3f, 0.4f};
    for (std::size_t r = 0; r < 3; ++r) {
        const std::vector<SpawnInfo> singles(rounds[r].begin(), rounds[r].end() - 1);
        EXPECT_FALSE(singles.empty());
        EXPECT_THAT(singles, Each(Field(&SpawnInfo::CoolDownTime, intervals[r])));
        const SpawnInfo& squad = rounds[r].back();
        const int squadHP = fixture.Config()
                                .enemySquadManager.GetSquadCFGByID(squad.SquadID)
                                ->GetHP(squad.EnemyIDList, td::EnemyManager::Instance()->CFG_Enemy);
        // The shares split the 17550 hit points expected of the stage: at most 5265 for each of
        // the first two squads and 7020 for the last.
        EXPECT_LE(squadHP, static_cast<int>(shares[r] * 17550)) << "round " << r;
        // The wait grows with the squad's hit points, by 880 millionths each: a squad of 5000 is
        // followed by a wait of 4.4.
        EXPECT_FLOAT_EQ(squad.CoolDownTime, 880e-6f * static_cast<float>(squadHP)) << "round " << r;
    }
}

// The stream stops at the first single by which the singles' hit points, less what the crossbow
// shoots in the time they take to appear, reach the squad's lead.
TEST(SpawnPlanner, TheStreamStopsAsSoonAsItCarriesTheSquadsLead) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        BalanceFixture fixture(seed);
        fixture.Set({{Eu_FX::Level, 2}});
        const std::vector<SpawnInfo> plan = fixture.StartStage();
        const int shot = fixture.Config().GetOneShootDamage();
        const float wolfPace = SpeedOf(kWolf);
        // The lead is the damage shot while a wolf covers one unit of distance, counted in whole
        // shots plus one. At a pace of 0.5, for example, that takes 2, and 2 / 0.36 = 5.6 gives 5
        // + 1 = 6 shots.
        const long long lead = shot * (static_cast<long long>(1 / wolfPace / 0.36f) + 1);
        long long hitPoints = 0;
        float time = 0;
        // Stops before the last entry, which is the squad.
        for (std::size_t i = 0; i + 1 < plan.size(); ++i) {
            hitPoints += HitPointsOf(plan[i].EnemyIDList[0]);
            time += 0.3f;
            // Only whole shots count: after one single 0.3 / 0.36 gives none, after two 0.6 / 0.36
            // gives one.
            const long long ahead = hitPoints - shot * static_cast<long long>(time / 0.36f);
            // True while another single follows. In a plan of ten entries the singles are 0 to 8,
            // and only 8 takes the other branch.
            if (i + 2 < plan.size()) {
                EXPECT_LT(ahead, lead) << "the stream went on after single " << i;
            } else {
                EXPECT_GE(ahead, lead) << "the stream stopped short";
            }
        }
    }
}

TEST(SpawnPlanner, ALongerWaitPerHitPointLengthensOnlyTheWaitsAfterSquads) {
    const auto planWith = [](int roundInterval) {
        // The same seed for both plans keeps the draws alike, so the round interval is the one
        // difference between them.
        BalanceFixture fixture(7);
        fixture.Set({{Eu_FX::Level, 20}, {Eu_FX::Diff_RoundInterval, roundInterval}});
        // The lambda returns by value, so the plan outlives the fixture.
        return fixture.StartStage();
    };
    const std::vector<SpawnInfo> quick = planWith(880);
    const std::vector<SpawnInfo> slow = planWith(1760);
    ASSERT_EQ(quick.size(), slow.size());
    for (std::size_t i = 0; i < quick.size(); ++i) {
        EXPECT_EQ(quick[i].SquadID, slow[i].SquadID);
        // 1760 is twice 880, so waits after squads double while those after singles stay.
        const float factor = quick[i].IsSquad() ? 2.0f : 1.0f;
        EXPECT_FLOAT_EQ(slow[i].CoolDownTime, quick[i].CoolDownTime * factor) << "entry " << i;
    }
}

// Enemies that fall to less than a shot each never outgrow the crossbow: the stream would run
// forever, so each round stops at the limit and says so.
TEST(SpawnPlanner, AStreamThatCanNeverCarryItsLeadStopsAtTheLimit) {
    BalanceFixture fixture;
    // Edits the shared table in place, after the fixture is set up and before the plan is built
    // from it. Each single then adds one hit point, far less than the shots fired during its wait
    // take away.
    for (td::CFG_Enemy_Data& row : td::EnemyManager::Instance()->CFG_Enemy.dataList) row.hp = 1;
    fixture.Set({{Eu_FX::Level, 20}});
    const std::vector<SpawnInfo> plan = fixture.StartStage();
    const std::vector<std::vector<SpawnInfo>> rounds = RoundsOf(plan);
    ASSERT_EQ(rounds.size(), 3u);
    for (const std::vector<SpawnInfo>& round : rounds) {
        // The singles up to the limit, plus the squad that still closes the round.
        EXPECT_EQ(round.size(), td::SpawnPlanner::kMaxSinglesPerRound + 1u);
    }
    const std::vector<std::string> errors =
        fixture.Saved().GetLog().Messages(engine::LogType::Error);
    // One message for each of the three rounds.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], testing::HasSubstr("stopped after 1000 single enemies"));
}

} // namespace
