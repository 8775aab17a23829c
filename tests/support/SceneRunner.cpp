#include "support/SceneRunner.h"

#include <chrono>

namespace support {

namespace {
// A fixed start, so that dates read in a test are the same on every run.
const engine::Clock::WallTime kStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
} // namespace

SceneRunner::SceneRunner()
    : clock(engine::Clock::Kind::Simulated, kStart)
    , scene(std::make_unique<engine::Scene>()) {}

void SceneRunner::StepFrame(double delta) {
    BeginFrame(delta);
    scene->Step();
}

void SceneRunner::StepFrames(int count, double delta) {
    for (int i = 0; i < count; ++i) StepFrame(delta);
}

void SceneRunner::StartNewScene() {
    // Gone first, as in a scene change in the game: the two never live side by side.
    scene.reset();
    scene = std::make_unique<engine::Scene>();
}

} // namespace support
