#include "support/SceneRunner.h"

#include <chrono>

namespace support {

namespace {
// A fixed start, so that dates read in a test are the same on every run.
const engine::Clock::WallTime kStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
} // namespace

SceneRunner::SceneRunner()
    : clock(engine::Clock::Kind::Simulated, kStart) {}

void SceneRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.BeginFrame(kFrameSeconds);
        scene.Step();
    }
}

} // namespace support
