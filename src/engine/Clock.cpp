/*
 * Adds up frame times and derives the millisecond and wall clock readings from the sum, or from
 * the system's clocks on a real clock.
 */
#include "engine/Clock.h"

#include "engine/Time.h"

#include <cmath>

namespace engine {

Clock::Clock(Kind kind_, WallTime start)
    : kind(kind_)
    , wallAnchor(start)
    , steadyStart(std::chrono::steady_clock::now()) {}

void Clock::BeginFrame(double frameDelta) {
    delta = frameDelta;
    timeSinceStart += frameDelta;
    ++frameCount;
}

long long Clock::WholeMilliseconds(double seconds) {
    return static_cast<long long>(std::floor((seconds + Time::kTolerance) * 1000.0));
}

long long Clock::MillisecondsSinceStart() const {
    if (kind == Kind::Simulated) return WholeMilliseconds(timeSinceStart);
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed.
    return duration_cast<milliseconds>(steady_clock::now() - steadyStart).count();
}

Clock::WallTime Clock::Now() const {
    if (kind == Kind::Real) return std::chrono::system_clock::now();
    // With the anchor at 10 s of game time, a reading at 12.5 s is the anchor's wall time plus
    // 2500 ms.
    return wallAnchor +
           std::chrono::milliseconds(WholeMilliseconds(timeSinceStart - anchorGameTime));
}

// A real clock does not read the anchor in Now, so this moves only a simulated one.
void Clock::SetWallClock(WallTime now) {
    wallAnchor = now;
    anchorGameTime = timeSinceStart;
}

} // namespace engine
