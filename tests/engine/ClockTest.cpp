#include "engine/Clock.h"

#include "engine/Time.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using engine::Clock;

constexpr double kFrame = 1.0 / 60;

// An awkward start, nanoseconds and all, as a real "now" would be.
const Clock::WallTime kStart =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 5h + 52min + 46s + 123456789ns;

// Wall times compared as nanoseconds since the epoch, so a failure shows numbers.
long long Nanos(Clock::WallTime time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

long long MillisecondsAfterStart(const Clock& clock, Clock::WallTime from) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now() - from).count();
}

// 1/60 s steps fall just short of whole milliseconds and seconds in binary; the readings must
// still say 100 ms after 6 frames and 2 s after 120, or a "10 s have passed" check fails at 10 s.
TEST(Clock, ASimulatedClocksMillisecondsFollowGameTime) {
    Clock clock(Clock::Kind::Simulated, kStart);
    for (long long frame = 1; frame <= 60 * 60; ++frame) {
        clock.BeginFrame(kFrame);
        ASSERT_EQ(clock.MillisecondsSinceStart(), frame * 1000 / 60) << "frame " << frame;
    }
}

TEST(Clock, ASimulatedWallClockMovesWithGameTime) {
    Clock clock(Clock::Kind::Simulated, kStart);
    EXPECT_EQ(Nanos(clock.Now()), Nanos(kStart));
    for (long long frame = 1; frame <= 60 * 60; ++frame) {
        clock.BeginFrame(kFrame);
        ASSERT_EQ(MillisecondsAfterStart(clock, kStart), frame * 1000 / 60) << "frame " << frame;
    }
}

TEST(Clock, TheLocalDateTicksOverOnTheFrameAWholeSecondHasPassed) {
    const engine::DateTime start{2026, 12, 31, 23, 59, 58};
    Clock clock(Clock::Kind::Simulated, start.ToWallClock());
    for (int i = 0; i < 119; ++i) clock.BeginFrame(kFrame);
    EXPECT_EQ(clock.LocalNow(), (engine::DateTime{2026, 12, 31, 23, 59, 59}));
    clock.BeginFrame(kFrame);
    EXPECT_EQ(clock.LocalNow(), (engine::DateTime{2027, 1, 1, 0, 0, 0}));
}

// Hours away from the game in a few lines: the wall clock jumps to exactly the time given and
// goes on with game time from there; game time itself does not jump.
TEST(Clock, SetWallClockJumpsTheWallClockOnly) {
    Clock clock(Clock::Kind::Simulated, kStart);
    for (int i = 0; i < 7; ++i) clock.BeginFrame(kFrame);
    const Clock::WallTime later = std::chrono::sys_days{std::chrono::year{2029} / 3 / 1};

    clock.SetWallClock(later);

    EXPECT_EQ(Nanos(clock.Now()), Nanos(later));
    EXPECT_EQ(clock.LocalNow(), engine::DateTime::FromWallClock(later));
    EXPECT_EQ(clock.MillisecondsSinceStart(), 116);
    for (int i = 0; i < 60; ++i) clock.BeginFrame(kFrame);
    EXPECT_EQ(Nanos(clock.Now()), Nanos(later + 1s));
}

TEST(Clock, FramesCountAndTimeAddsUp) {
    Clock clock(Clock::Kind::Simulated, kStart);
    clock.BeginFrame(0.25);
    clock.BeginFrame(0.5);
    EXPECT_EQ(clock.FrameCount(), 2);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(clock.TimeSinceStart(), 0.75);
}

TEST(Clock, TimeReadsTheLiveClockAndZeroWithoutOne) {
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_EQ(engine::Time::MillisecondsSinceStart(), 0);
    {
        Clock clock(Clock::Kind::Simulated, kStart);
        clock.BeginFrame(0.5);
        EXPECT_EQ(engine::Time::FrameCount(), 1);
        EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.5f);
        EXPECT_EQ(engine::Time::MillisecondsSinceStart(), 500);
        EXPECT_EQ(Nanos(engine::Time::Now()), Nanos(kStart + 500ms));
    }
    EXPECT_EQ(engine::Time::FrameCount(), 0);
}

} // namespace
