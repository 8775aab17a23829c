#pragma once

#include "engine/Engine.h"

#include <functional>
#include <iosfwd>

namespace td {

// The game booted without a window and run a number of frames at exactly 1/60 s, then summed
// up in one line: what `sim` does, and what `play` falls back to on a machine without a display.
class HeadlessRun final {
public:
    // What a command puts into the save once the game has booted, before the first frame.
    using Prepare = std::function<void()>;

    static void Run(engine::Engine::Setup setup, long long frames, const Prepare& prepare,
                    std::ostream& out);
};

} // namespace td
