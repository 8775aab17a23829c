#pragma once

#include "engine/DateTime.h"

#include <chrono>

namespace engine {

// Short reads of the live clock for game code, in the words game code uses: "the frame's
// elapsed time", "time since start". Before a clock exists every reading is zero.
class Time final {
public:
    // Frame steps such as 1/60 s do not add up exactly in binary; a wait that is this close to
    // its end counts as over, so a 0.3 s wait ends on the 18th frame at 60 frames a second.
    static constexpr double kTolerance = 1e-5;

    static float DeltaTime();
    static double TimeSinceStart();
    static long long FrameCount();
    static long long MillisecondsSinceStart();
    static std::chrono::system_clock::time_point Now();
    static DateTime LocalNow();
};

} // namespace engine
