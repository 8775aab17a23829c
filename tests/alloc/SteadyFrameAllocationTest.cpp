#include "alloc/AllocationCounter.h"
#include "battle/EnemyManager.h"
#include "gamesupport/SteadyBattle.h"
#include "persistence/SaveData.h"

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
// Ten seconds of play: every object of the field has been struck, has died and has come back
// from its pool (whose spares the battle gave it beforehand) by then.
constexpr int kWarmUpFrames = 600;
// Nine seconds of play, from just after the save's heart-beat to just before the next one: the
// heart-beat writes the save, which is the save's work once in ten seconds, not a frame's.
constexpr int kCountedFrames = 540;
constexpr int kHeartBeatFrames = 600;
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

std::string HeartBeat() {
    return td::SaveData::Instance()->GetString(td::Eu_FX::HeartBeat);
}

void SkipToAfterHeartBeat(SteadyBattle& battle) {
    const std::string before = HeartBeat();
    for (int frame = 0; frame < kHeartBeatFrames && HeartBeat() == before; ++frame) {
        battle.StepFrame();
    }
    ASSERT_NE(HeartBeat(), before) << "the save's heart-beat never came";
}

// Counts what the frames after the warm-up allocate; `beforeFrame` runs before each of them.
template <class BeforeFrame>
void ExpectSteadyFramesAllocateNothing(SteadyBattle& battle, BeforeFrame beforeFrame) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        beforeFrame();
        battle.StepFrame();
    }
    SkipToAfterHeartBeat(battle);
    const AllocationCounter counter(AllocationCounter::Sites::Noted);
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        beforeFrame();
        battle.StepFrame();
    }
    // Taken before the test's own failure message allocates.
    const std::uint64_t allocations = counter.Count();
    const std::string sites = WhereFramesAllocate(counter, allocations);
    EXPECT_EQ(allocations, 0u) << sites;
}

TEST(SteadyFrameAllocationTest, AFrameOfASteadyBattleAllocatesNothing) {
    SteadyBattle battle(kSize, SteadyBattle::Arrows::Hit);
    ExpectSteadyFramesAllocateNothing(battle, [] {});
}

// A skill's strikes over an area and along a line, as the rock spear and the laser land theirs,
// every frame in the middle of the field.
TEST(SteadyFrameAllocationTest, ASkillStrikingEveryFrameAllocatesNothing) {
    SteadyBattle battle(kSize, SteadyBattle::Arrows::Hit);
    ExpectSteadyFramesAllocateNothing(battle, [] {
        td::EnemyManager& enemies = *td::EnemyManager::Instance();
        enemies.DamageEnemy_CircleRange_All({2, 0, 0}, 1.5f, td::Eu_SkillName::RockSpear, nullptr);
        enemies.DamageEnemy_LineRange({-4, 1, 0}, {6, 1, 0}, 0.3f, td::Eu_SkillName::Laser);
    });
}

} // namespace
