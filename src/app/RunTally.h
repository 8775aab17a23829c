#pragma once

#include "app/RunMeasures.h"
#include "app/Spread.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace td {

// One run of stages summed up for a designer: how often it was won and lost, the worst run of
// losses, how long the stages last once the first lessons are past, and where the player ended.
struct RunTally {
    // The stages before it are lessons and warm-ups, too short to say how long a stage lasts.
    static constexpr int kSettledLevel = 5;

    std::uint64_t seed = 0;
    int stages = 0;
    int wins = 0;
    int losses = 0;
    int longestLosingStreak = 0;
    // Seconds, of the stages from kSettledLevel on; none when the run never got there.
    std::optional<Spread> length;
    int level = 0;
    int money = 0;
    int atkLv = 0;
    int skillLv = 0;

    static RunTally Of(const RunMeasures& run);
    // A plain text table, a row per run, to paste into a note.
    static std::string Table(const std::vector<RunTally>& tallies);
};

} // namespace td
