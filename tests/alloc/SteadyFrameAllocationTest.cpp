#include "alloc/AllocationCounter.h"
#include "support/SteadyBattle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using alloc::AllocationCounter;
using support::SteadyBattle;

// A busy field, arrows striking and enemies dying and replaced.
constexpr SteadyBattle::Size kSize{60, 20};
// Ten seconds of play: the pools have made every object the battle has out at once (the
// enemies of each kind and the effects of their deaths) well before.
constexpr int kWarmUpFrames = 600;
// Ten seconds of play, so that every timer of a running stage comes round, the heart-beat too.
constexpr int kCountedFrames = 600;
constexpr std::size_t kShownSites = 16;

double PerFrame(std::uint64_t count) {
    return static_cast<double>(count) / kCountedFrames;
}

// The busiest places, with what each allocates a frame.
std::string WhereFramesAllocate(const AllocationCounter& counter, std::uint64_t allocations) {
    const std::vector<AllocationCounter::Site> sites = counter.NotedSites();
    std::string report = fmt::format("{:.1f} allocations a frame, from {} places; the busiest:",
                                     PerFrame(allocations), sites.size());
    for (std::size_t i = 0; i < std::min(sites.size(), kShownSites); ++i) {
        report += fmt::format("\n{:.2f} a frame at\n{}", PerFrame(sites[i].count), sites[i].stack);
    }
    return report;
}

TEST(SteadyFrameAllocationTest, AFrameOfASteadyBattleAllocatesNothing) {
    SteadyBattle battle(kSize, SteadyBattle::Arrows::Hit);
    battle.StepFrames(kWarmUpFrames);
    const AllocationCounter counter(AllocationCounter::Sites::Noted);
    battle.StepFrames(kCountedFrames);
    // Taken before the test's own failure message allocates.
    const std::uint64_t allocations = counter.Count();
    const std::string sites = WhereFramesAllocate(counter, allocations);
    EXPECT_EQ(allocations, 0u) << sites;
}

} // namespace
