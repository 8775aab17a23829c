#include "engine/Clock.h"

namespace engine {

namespace {
Clock* instance = nullptr;
}

Clock::Clock(Kind kind_, WallTime start)
    : kind(kind_)
    , wallStart(start)
    , steadyStart(std::chrono::steady_clock::now()) {
    instance = this;
}

Clock::~Clock() {
    if (instance == this) instance = nullptr;
}

Clock* Clock::Instance() {
    return instance;
}

void Clock::BeginFrame(double frameDelta) {
    delta = frameDelta;
    timeSinceStart += frameDelta;
    ++frameCount;
}

long long Clock::MillisecondsSinceStart() const {
    if (kind == Kind::Simulated) return static_cast<long long>(timeSinceStart * 1000.0);
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - steadyStart).count();
}

Clock::WallTime Clock::Now() const {
    if (kind == Kind::Real) return std::chrono::system_clock::now();
    const auto elapsed = std::chrono::duration<double>(timeSinceStart + simulatedWallOffset);
    return wallStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void Clock::SetWallClock(WallTime now) {
    const std::chrono::duration<double> wanted = now - wallStart;
    simulatedWallOffset = wanted.count() - timeSinceStart;
}

} // namespace engine
