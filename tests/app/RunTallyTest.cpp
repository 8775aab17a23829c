/*
 * Feeds short hand-written runs of stages to RunTally::Of and checks the wins, losses, worst
 * losing streak and stage lengths that come back. RunOf turns rows of level, result and seconds
 * into the RunMeasures the tally reads.
 */
#include "app/RunTally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using td::Eu_StageResult;
using td::RunMeasures;
using td::RunTally;

constexpr Eu_StageResult W = Eu_StageResult::Win;
constexpr Eu_StageResult L = Eu_StageResult::Lose;

struct Played {
    int level;
    Eu_StageResult result;
    double seconds;
};

RunMeasures RunOf(const std::vector<Played>& played) {
    RunMeasures run;
    for (const Played& stage : played) {
        run.stages.push_back(
            {.level = stage.level, .result = stage.result, .seconds = stage.seconds});
    }
    return run;
}

// The longest losing streak is the longest run of losses between wins, wherever it falls; the
// lengths are those of the stages from the settled level on, the early ones left out.
TEST(RunTally, CountsWinsLossesTheWorstStreakAndTheSettledLengths) {
    struct Case {
        std::vector<Played> played;
        int wins;
        int losses;
        int streak;
        double least;
        double median;
        double most;
    };
    // In the first row the 1-second stage at level 4 still counts as a win but not as a length. In
    // the second the lengths sort to 20, 30, 40, 50, and an even count takes the mean of the
    // middle two, 35.
    const Case cases[] = {
        {{{4, W, 1}, {5, W, 10}, {6, W, 30}}, 3, 0, 0, 10, 20, 30},
        {{{5, L, 40}, {5, L, 20}, {5, W, 30}, {6, L, 50}}, 1, 3, 2, 20, 35, 50},
        {{{7, W, 9}, {8, L, 5}, {8, L, 6}, {8, L, 7}, {8, W, 8}}, 2, 3, 3, 5, 7, 9},
    };
    for (const Case& c : cases) {
        const RunTally tally = RunTally::Of(RunOf(c.played));
        EXPECT_EQ(tally.stages, static_cast<int>(c.played.size()));
        EXPECT_EQ(tally.wins, c.wins);
        EXPECT_EQ(tally.losses, c.losses);
        EXPECT_EQ(tally.longestLosingStreak, c.streak);
        ASSERT_TRUE(tally.length.has_value());
        EXPECT_DOUBLE_EQ(tally.length->least, c.least);
        EXPECT_DOUBLE_EQ(tally.length->median, c.median);
        EXPECT_DOUBLE_EQ(tally.length->most, c.most);
    }
}

// Levels 2 and 3 both lie below the settled one; the length is then empty, not zero.
TEST(RunTally, ARunThatNeverReachesTheSettledLevelHasNoLength) {
    EXPECT_FALSE(RunTally::Of(RunOf({{2, W, 8}, {3, L, 9}})).length.has_value());
}

} // namespace
