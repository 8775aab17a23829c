/*
 * Checks the built-in table of enemy formations and the random draw that picks one to fit a hit
 * point budget. The manager reads the whole table when it is built and splits it into formations
 * of one kind and of two. A draw weighs the formations by the kinds given, keeps those within the
 * budget and chooses among the two strongest levels. Draws come from the fixture's own random
 * source, so a seed decides the result.
 */
#include "balance/EnemySquadManager.h"

#include "core/CFG_Enemy.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::IsEmpty;

// Kinds of very different strength, so that a formation's hit points show how many cells of
// each kind it counted.
class EnemySquadManagerTest : public testing::Test {
protected:
    // Every formation a budget can give over many draws.
    std::set<std::string> DrawnIDs(int HPLimit, const std::vector<int>& kinds) {
        // Reseeding before every draw makes the set repeatable. With at most 14 formations
        // expected in a case below, 300 draws leave little chance of missing one, and the set
        // drops the duplicates.
        std::set<std::string> ids;
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            random.Seed(seed);
            ids.insert(squads.GetRandomSquad(HPLimit, kinds, enemies).ID);
        }
        return ids;
    }

    // Members are built in this order: the log must be listening before squads reads its table,
    // and random must exist before squads is given it.
    support::LogCapture log;
    const td::CFG_Enemy enemies{{{.id = 1, .hp = 1000}, {.id = 2, .hp = 10}}};
    engine::Random random{1};
    td::EnemySquadManager squads{random};
};

// The grid drawn as the designers sketch it: one digit a cell, rows joined by " / ".
std::string Sketch(const td::EnemySquadCFG& squad) {
    std::string sketch;
    for (std::size_t cell = 0; cell < squad.Squad.size(); ++cell) {
        // A separator goes before every cell that starts a row, except the first. With Weight 2
        // the cells 0,1,1,0,0,1 become "01 / 10 / 01". The check for a positive Weight keeps the
        // remainder from dividing by zero.
        if (cell > 0 && squad.Weight > 0 && cell % squad.Weight == 0) sketch += " / ";
        sketch += std::to_string(squad.Squad[cell]);
    }
    return sketch;
}

TEST_F(EnemySquadManagerTest, EveryFormationIsReadAsDesigned) {
    struct Row {
        const char* id;
        int height;
        int weight;
        int count1;
        int count2;
        const char* grid;
    };
    // The order counts, because rows are matched to the table by position. The number before the
    // first underscore is the count of enemies, and the formations numbered from 100 up mix two
    // kinds: 9_102 has eight 1-cells and one 2-cell.
    const Row rows[] = {
        {"3_0", 3, 2, 3, 0, "01 / 10 / 01"},
        {"3_1", 3, 1, 3, 0, "1 / 1 / 1"},
        {"3_2", 5, 1, 3, 0, "1 / 0 / 1 / 0 / 1"},
        {"3_4", 1, 3, 3, 0, "111"},
        {"4_0", 2, 3, 4, 0, "110 / 011"},
        {"4_0_1", 2, 3, 4, 0, "011 / 110"},
        {"4_2", 2, 2, 4, 0, "11 / 11"},
        {"4_4", 3, 2, 4, 0, "01 / 11 / 01"},
        {"4_7", 3, 3, 4, 0, "010 / 101 / 010"},
        {"4_8", 3, 3, 4, 0, "101 / 000 / 101"},
        {"4_10", 4, 1, 4, 0, "1 / 1 / 1 / 1"},
        {"4_11", 4, 2, 4, 0, "10 / 01 / 10 / 01"},
        {"4_13", 5, 1, 4, 0, "1 / 1 / 0 / 1 / 1"},
        {"4_14", 1, 4, 4, 0, "1111"},
        {"5_0", 5, 1, 5, 0, "1 / 1 / 1 / 1 / 1"},
        {"5_2", 3, 3, 5, 0, "101 / 010 / 101"},
        {"5_4", 3, 3, 5, 0, "010 / 111 / 010"},
        {"5_5", 1, 5, 5, 0, "11111"},
        {"6_0", 3, 2, 6, 0, "11 / 11 / 11"},
        {"6_2", 3, 4, 6, 0, "1100 / 0110 / 0011"},
        {"6_2_1", 3, 4, 6, 0, "0011 / 0110 / 1100"},
        {"6_4", 5, 2, 6, 0, "11 / 00 / 11 / 00 / 11"},
        {"6_5", 2, 3, 6, 0, "111 / 111"},
        {"7_0", 3, 3, 7, 0, "111 / 010 / 111"},
        {"7_1", 5, 2, 7, 0, "01 / 11 / 01 / 11 / 01"},
        {"8_0", 5, 2, 8, 0, "11 / 11 / 00 / 11 / 11"},
        {"8_2", 5, 3, 8, 0, "010 / 111 / 000 / 111 / 010"},
        {"8_3", 4, 3, 8, 0, "010 / 111 / 111 / 010"},
        {"8_5", 4, 3, 8, 0, "011 / 110 / 110 / 011"},
        {"9_0", 3, 3, 9, 0, "111 / 111 / 111"},
        {"9_3", 5, 3, 9, 0, "001 / 011 / 111 / 011 / 001"},
        {"9_5", 3, 6, 9, 0, "010101 / 101010 / 010101"},
        {"10_0", 5, 2, 10, 0, "11 / 11 / 11 / 11 / 11"},
        {"10_2", 2, 5, 10, 0, "11111 / 11111"},
        {"10_3", 5, 4, 10, 0, "0011 / 0110 / 1100 / 0110 / 0011"},
        {"10_5", 5, 4, 10, 0, "1010 / 0101 / 1010 / 0101 / 1010"},
        {"3_100", 3, 2, 2, 1, "01 / 20 / 01"},
        {"3_101", 3, 1, 2, 1, "1 / 2 / 1"},
        {"4_100", 2, 2, 2, 2, "12 / 12"},
        {"4_101", 2, 3, 2, 2, "120 / 012"},
        {"4_101_1", 2, 3, 2, 2, "012 / 120"},
        {"4_102", 3, 2, 3, 1, "01 / 12 / 01"},
        {"5_100", 3, 3, 4, 1, "010 / 121 / 010"},
        {"5_101", 3, 3, 4, 1, "101 / 020 / 101"},
        {"5_102", 5, 1, 4, 1, "1 / 1 / 2 / 1 / 1"},
        {"6_100", 2, 3, 2, 4, "122 / 122"},
        {"6_101", 3, 2, 3, 3, "12 / 12 / 12"},
        {"6_102", 3, 4, 3, 3, "1200 / 0120 / 0012"},
        {"6_102_1", 3, 4, 3, 3, "0012 / 0120 / 1200"},
        {"8_100", 5, 2, 4, 4, "11 / 11 / 00 / 22 / 22"},
        {"8_101", 5, 3, 4, 4, "010 / 111 / 000 / 222 / 020"},
        {"9_100", 3, 3, 3, 6, "122 / 122 / 122"},
        {"9_101", 5, 3, 4, 5, "002 / 012 / 112 / 012 / 002"},
        {"9_102", 3, 3, 8, 1, "111 / 121 / 111"},
        {"10_100", 5, 2, 5, 5, "12 / 12 / 12 / 12 / 12"},
        {"10_101", 2, 5, 4, 6, "11222 / 11222"},
        {"10_102", 5, 4, 5, 5, "0012 / 0120 / 1200 / 0120 / 0012"},
        {"10_103", 5, 4, 5, 5, "1020 / 0102 / 1020 / 0102 / 1020"},
    };
    // An assertion that ends the test, since the loop would otherwise index past the end of a
    // shorter list.
    ASSERT_EQ(squads.EnemySquadCFGList.size(), std::size(rows));
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const Row& row = rows[index];
        const td::EnemySquadCFG& squad = squads.EnemySquadCFGList[index];
        EXPECT_EQ(squad.ID, row.id) << "at " << index;
        EXPECT_EQ(squad.Height, row.height) << row.id;
        EXPECT_EQ(squad.Weight, row.weight) << row.id;
        EXPECT_EQ(squad.EnemyCount1, row.count1) << row.id;
        EXPECT_EQ(squad.EnemyCount2, row.count2) << row.id;
        EXPECT_EQ(squad.EnemyCountTotal, row.count1 + row.count2) << row.id;
        EXPECT_EQ(Sketch(squad), row.grid) << row.id;
    }
    EXPECT_THAT(log.Faults(), IsEmpty());
}

TEST_F(EnemySquadManagerTest, SingleAndTwoKindFormationsKeepTheTablesOrder) {
    const std::vector<td::EnemySquadCFG>& all = squads.EnemySquadCFGList;
    ASSERT_EQ(all.size(), 58u);
    ASSERT_EQ(squads.singleList.size(), 36u);
    ASSERT_EQ(squads.mulList.size(), 22u);
    for (std::size_t index = 0; index < 36; ++index) {
        // Addresses are compared, not contents: both lists point into EnemySquadCFGList, so that
        // list must not grow or move its elements once they are filled. The 36 single-kind
        // formations come first and the other 22 follow from index 36.
        EXPECT_EQ(squads.singleList[index], &all[index]) << all[index].ID;
        EXPECT_TRUE(all[index].IsSingleEnemy) << all[index].ID;
    }
    for (std::size_t index = 0; index < 22; ++index) {
        EXPECT_EQ(squads.mulList[index], &all[36 + index]) << all[36 + index].ID;
        EXPECT_FALSE(all[36 + index].IsSingleEnemy) << all[36 + index].ID;
    }
}

TEST_F(EnemySquadManagerTest, AFormationIsFoundByItsID) {
    // The match is on the whole ID, so 4_0_2 finds nothing although 4_0 exists, and a miss gives
    // null.
    EXPECT_EQ(squads.GetSquadCFGByID("4_0_1"), &squads.EnemySquadCFGList[5]);
    EXPECT_EQ(squads.GetEnemySquadCFGByID("10_103"), &squads.EnemySquadCFGList.back());
    EXPECT_EQ(squads.GetSquadCFGByID("4_0_2"), nullptr);
    EXPECT_EQ(squads.GetEnemySquadCFGByID(""), nullptr);
}

// Kind 1 has 1000 hit points and kind 2 has 10, so a two-kind formation of n 1-cells and m
// 2-cells is worth 1000 n + 10 m.
TEST_F(EnemySquadManagerTest, ADrawIsAmongTheTwoStrongestLevelsWithinTheBudget) {
    struct Case {
        int HPLimit;
        std::vector<int> kinds;
        std::set<std::string> drawn;
    };
    // For kind 1 alone, formations of three, four and five are worth 3000, 4000 and 5000. A budget
    // of 4999 leaves 4000 and 3000 as the two strongest levels, so all the threes and fours can
    // come. With two kinds and a huge budget the levels are 8010 for 9_102 and 5050 for the tens
    // with five of each; 10_101, at 4060, is left out. A third kind in the list adds nothing.
    const Case cases[] = {
        {4999,
         {1},
         {"3_0", "3_1", "3_2", "3_4", "4_0", "4_0_1", "4_2", "4_4", "4_7", "4_8", "4_10", "4_11",
          "4_13", "4_14"}},
        // The budget itself still fits.
        {5000,
         {1},
         {"4_0", "4_0_1", "4_2", "4_4", "4_7", "4_8", "4_10", "4_11", "4_13", "4_14", "5_0", "5_2",
          "5_4", "5_5"}},
        // Only one level of strength fits.
        {3999, {1}, {"3_0", "3_1", "3_2", "3_4"}},
        {1'000'000, {1}, {"9_0", "9_3", "9_5", "10_0", "10_2", "10_3", "10_5"}},
        // 3030 for three 1-cells and three 2-cells, 3010 for three and one.
        {3030, {1, 2}, {"4_102", "6_101", "6_102", "6_102_1"}},
        {1'000'000, {1, 2}, {"9_102", "10_100", "10_102", "10_103"}},
        {2010, {1, 2, 1}, {"3_100", "3_101"}},
    };
    for (const Case& c : cases) {
        // Comparing whole sets catches a formation that should not be drawn as well as one that
        // never comes.
        EXPECT_EQ(DrawnIDs(c.HPLimit, c.kinds), c.drawn)
            << c.HPLimit << " for " << testing::PrintToString(c.kinds);
    }
}

TEST_F(EnemySquadManagerTest, NoFormationWithinTheBudgetGivesTheFallback) {
    // The fallback is returned even when it exceeds the budget: for kind 1 it is worth 3000
    // against 2999. With two kinds the cheapest formation costs 2010, one more than 2009. With no
    // kinds a formation is worth 0, still above -1.
    const td::EnemySquadCFG* fallback = squads.GetSquadCFGByID("3_0");
    EXPECT_EQ(&squads.GetRandomSquad(2999, {1}, enemies), fallback);
    EXPECT_EQ(&squads.GetRandomSquad(2009, {1, 2}, enemies), fallback) << "even for two kinds";
    EXPECT_EQ(&squads.GetRandomSquad(-1, {}, enemies), fallback);
}

} // namespace
