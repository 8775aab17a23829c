#pragma once

#include "app/PlanPrinter.h"
#include "app/RunMeasures.h"
#include "app/StageLoop.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

#include <functional>
#include <iosfwd>

namespace td {

// The game booted without a window and run at exactly 1/60 s a frame: for a number of frames,
// summed up in one line, or for a number of stages, one line (or JSON object) each and a
// summary. What `sim` does, and what `play` falls back to on a machine without a display. Every
// run refuses a save that cannot keep what it is told (SaveKept): before the first frame, or at
// the end of the frame that lost a write, once the frames' line or the summary is out.
class HeadlessRun final {
public:
    // What a command puts into the save once the game has booted, before the first frame.
    using Prepare = std::function<void()>;

    struct Stages {
        int count = 1;
        bool json = false;
        // Print each stage's plan as it starts, as `plan` prints one.
        bool plans = false;
        // Add to each stage's line what the game held as the stage started (StageVitals).
        bool vitals = false;
        // Who plays, and how.
        StageLoop::Options loop;
        // Filled with what each stage showed of the balance (StageMeter), when given.
        RunMeasures* measures = nullptr;
        // How the summary names the command that ran.
        const char* name = "sim";
    };

    static void Run(engine::Engine::Setup setup, Platform::Setup platform, long long frames,
                    const Prepare& prepare, std::ostream& out);
    // False when the run stopped before it played every stage asked for; the summary says why.
    static bool RunStages(engine::Engine::Setup setup, Platform::Setup platform,
                          const Stages& stages, const Prepare& prepare, std::ostream& out);
    // The plan of the next stage as a run of stages gets it: the same boot, the same frames and
    // the same draws up to the stage's start, which builds it; then the run ends, unplayed. At a
    // lesson, the lesson. Throws CannotStart when no stage could start.
    static PlanPrinter::Stage PlanNextStage(engine::Engine::Setup setup, const Prepare& prepare);
};

} // namespace td
