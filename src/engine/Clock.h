#pragma once

#include "engine/DateTime.h"
#include "engine/Singleton.h"

#include <chrono>

namespace engine {

// The game's one source of time: the frame's elapsed game time, game time since start, the
// frame number, the wall clock and the local date. A simulated clock (tests, the headless
// runner) moves its wall clock with game time in whole milliseconds, so every reading follows
// the frames it is given; a real clock reads the system's. Frame steps such as 1/60 s do not
// add up exactly in binary, so the whole-millisecond readings treat a sum that falls a hair
// short of a boundary as having reached it (Time::kTolerance), as routine waits do.
class Clock final : public Singleton<Clock> {
public:
    enum class Kind { Simulated, Real };
    using WallTime = std::chrono::system_clock::time_point;

    // A simulated clock's wall clock starts at `start`; a real one ignores it.
    explicit Clock(Kind kind, WallTime start = std::chrono::system_clock::now());

    // Starts the next frame, `delta` seconds of game time after the previous one.
    void BeginFrame(double delta);

    float DeltaTime() const { return static_cast<float>(delta); }
    double TimeSinceStart() const { return timeSinceStart; }
    long long FrameCount() const { return frameCount; }
    // Whole milliseconds since start: game time on a simulated clock, elapsed time on a real one.
    long long MillisecondsSinceStart() const;

    WallTime Now() const;
    DateTime LocalNow() const { return DateTime::FromWallClock(Now()); }
    // Moves a simulated wall clock to exactly `now`, e.g. to stand for hours spent away from the
    // game; it goes on with game time from there. Game time itself does not jump.
    void SetWallClock(WallTime now);

private:
    static long long WholeMilliseconds(double seconds);

    Kind kind;
    // A simulated wall clock reads `wallAnchor` at game time `anchorGameTime`.
    WallTime wallAnchor;
    double anchorGameTime = 0;
    std::chrono::steady_clock::time_point steadyStart;
    double delta = 0;
    double timeSinceStart = 0;
    long long frameCount = 0;
};

} // namespace engine
