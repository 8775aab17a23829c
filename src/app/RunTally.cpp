/*
 * Reduces the measures of a run to one row of totals, and lays several such rows out as a text
 * table for comparing seeds.
 */
#include "app/RunTally.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

RunTally RunTally::Of(const RunMeasures& run) {
    RunTally tally{.seed = run.seed,
                   .stages = static_cast<int>(run.stages.size()),
                   .level = run.level,
                   .money = run.money,
                   .atkLv = run.atkLv,
                   .skillLv = run.skillLv};
    int streak = 0;
    std::vector<double> settledLengths;
    for (const RunMeasures::Stage& stage : run.stages) {
        const bool won = stage.result == Eu_StageResult::Win;
        if (won) {
            ++tally.wins;
        } else {
            // Every result other than a win counts as a loss, so wins and losses add up to the
            // stages.
            ++tally.losses;
        }
        // Lose, lose, win, lose gives 1, 2, 0, 1, and a longest streak of 2.
        streak = won ? 0 : streak + 1;
        tally.longestLosingStreak = std::max(tally.longestLosingStreak, streak);
        // Only the lengths leave out the stages below kSettledLevel; wins, losses and streaks
        // count them.
        if (stage.level >= kSettledLevel) settledLengths.push_back(stage.seconds);
    }
    if (!settledLengths.empty()) tally.length = Spread::Of(std::move(settledLengths));
    return tally;
}

std::string RunTally::Table(const std::vector<RunTally>& tallies) {
    // The column widths here must match those of the rows below.
    std::string text = fmt::format("{:>6} {:>6} {:>5} {:>6} {:>6} {:>8} {:>8} {:>8} {:>5} {:>7} "
                                   "{:>6} {:>8}\n",
                                   "seed", "stages", "wins", "losses", "streak", "len_min",
                                   "len_med", "len_max", "level", "coins", "atk_lv", "skill_lv");
    for (const RunTally& tally : tallies) {
        // A run that reached no settled stage has no length, and its row shows a default Spread
        // instead.
        const Spread length = tally.length.value_or(Spread{});
        text += fmt::format("{:>6} {:>6} {:>5} {:>6} {:>6} {:>8.1f} {:>8.1f} {:>8.1f} {:>5} {:>7} "
                            "{:>6} {:>8}\n",
                            tally.seed, tally.stages, tally.wins, tally.losses,
                            tally.longestLosingStreak, length.least, length.median, length.most,
                            tally.level, tally.money, tally.atkLv, tally.skillLv);
    }
    return text;
}

} // namespace td
