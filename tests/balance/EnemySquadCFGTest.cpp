/*
 * Checks how a formation's text grid becomes a flat list of cells with its height, width and
 * counts, and how those counts turn into hit points. Cells holding 1 or 2 count toward the first
 * or second kind, and 0 is an empty place. Malformed grids are still read; the tests look in a
 * LogCapture for the errors they raise.
 */
#include "balance/EnemySquadCFG.h"

#include "core/CFG_Enemy.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using td::EnemySquadCFG;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(EnemySquadCFG, ReadsOneRowPerLineWithOneCellPerNumber) {
    struct Case {
        const char* text;
        std::vector<int> cells;
        int height;
        int weight;
        int count1;
        int count2;
    };
    // The first grid has three rows of two cells, three of them 1, hence height 3, weight 2 and
    // counts 3 and 0. Parts that are blank or no number, such as the x, are dropped without a
    // fault and do not widen the row.
    const Case cases[] = {
        {"\r\n\t\t\t0,1,\r\n\t\t\t1,0,\r\n\t\t\t0,1,\r\n\t\t", {0, 1, 1, 0, 0, 1}, 3, 2, 3, 0},
        {"1,2,\r", {1, 2}, 1, 2, 1, 1},
        // Tabs after a trailing comma are one more part that is no number.
        {"\r\n\t\t\t1,2,\r\n\t\t\t1,2,\t\t\t\t\r\n\t\t\t1,2,\r\n\t\t",
         {1, 2, 1, 2, 1, 2},
         3,
         2,
         3,
         3},
        {" 1 ,\t2\t, x,,0\r\n", {1, 2, 0}, 1, 3, 1, 1},
        // A line without a comma is no row, even when it holds a number.
        {"\r\n\t\t1\r\n2,\r\n", {2}, 1, 1, 0, 1},
        {"\r\n\t\t", {}, 0, 0, 0, 0},
        {"", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        support::LogCapture log;
        const EnemySquadCFG squad("test", c.text);
        EXPECT_EQ(squad.Squad, c.cells) << c.text;
        EXPECT_EQ(squad.Height, c.height) << c.text;
        EXPECT_EQ(squad.Weight, c.weight) << c.text;
        EXPECT_EQ(squad.EnemyCount1, c.count1) << c.text;
        EXPECT_EQ(squad.EnemyCount2, c.count2) << c.text;
        EXPECT_EQ(squad.EnemyCountTotal, c.count1 + c.count2) << c.text;
        EXPECT_EQ(squad.IsSingleEnemy, c.count2 == 0) << c.text;
        EXPECT_THAT(log.Faults(), IsEmpty()) << c.text;
    }
}

TEST(EnemySquadCFG, ARowOfAnotherWidthThanTheLastIsReportedAndKeptAsRead) {
    support::LogCapture log;
    // The widths are 2, 1 and 2, so both the second and the third row differ from the one before,
    // which makes two errors. Weight ends at 1, the whole-number result of five cells over three
    // rows, not the widest row.
    const EnemySquadCFG squad("5_9", "1,1,\r\n1,\r\n1,1,\r\n");

    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("怪阵读取异常，ID5_9", "怪阵读取异常，ID5_9"));
    EXPECT_EQ(log.Faults().size(), 2u);
    EXPECT_THAT(squad.Squad, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_EQ(squad.Height, 3);
    EXPECT_EQ(squad.Weight, 1);
    EXPECT_EQ(squad.EnemyCountTotal, 5);
}

TEST(EnemySquadCFG, AnUnexpectedCellIsReportedAndCountsTowardNeitherKind) {
    support::LogCapture log;
    // Four cells are kept but the total is 2, so EnemyCountTotal must not be taken for the number
    // of cells.
    const EnemySquadCFG squad("2_9", "1,3,\r\n2,-1,\r\n");

    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("意外的怪阵数值，3", "意外的怪阵数值，-1"));
    EXPECT_EQ(log.Faults().size(), 2u);
    EXPECT_THAT(squad.Squad, ElementsAre(1, 3, 2, -1));
    EXPECT_EQ(squad.Weight, 2);
    EXPECT_EQ(squad.EnemyCount1, 1);
    EXPECT_EQ(squad.EnemyCount2, 1);
    EXPECT_EQ(squad.EnemyCountTotal, 2);
}

// The first kind fills the 1-cells and the second the 2-cells; a kind without a row, or not
// given, adds nothing.
TEST(EnemySquadCFG, HitPointsFillEachCellWithItsKind) {
    const td::CFG_Enemy enemies{
        {{.id = 1, .hp = 1000}, {.id = 2, .hp = 10}, {.id = 3, .hp = 1'000'000'000}}};
    struct Case {
        const char* grid;
        std::vector<int> kinds;
        int hp;
    };
    // For "1,2,2," the order of the kinds matters: {1, 2} gives 1000 + 2 * 10 = 1020, {2, 1} gives
    // 10 + 2 * 1000 = 2010. Three of kind 3 would be 3,000,000,000, beyond an int, so the sum
    // stops at INT_MAX.
    const Case cases[] = {
        {"1,1,1,", {1}, 3000},    {"1,0,1,", {2}, 20},      {"1,2,2,", {1, 2}, 1020},
        {"1,2,2,", {2, 1}, 2010}, {"1,2,2,", {1}, 1000},    {"1,2,2,", {}, 0},
        {"1,2,2,", {99, 2}, 20},  {"1,1,1,", {3}, INT_MAX},
    };
    for (const Case& c : cases) {
        const EnemySquadCFG squad("test", c.grid);
        EXPECT_EQ(squad.GetHP(c.kinds, enemies), c.hp)
            << c.grid << " with " << testing::PrintToString(c.kinds);
    }
}

} // namespace
