/*
 * Forwards each reading to the live Clock, looked up anew at every call, so nothing is kept here
 * when a clock comes or goes. Without one, Now falls back on the system's clock, and LocalNow
 * follows it.
 */
#include "engine/Time.h"

#include "engine/Clock.h"

namespace engine {

float Time::DeltaTime() {
    return Clock::Instance() ? Clock::Instance()->DeltaTime() : 0.0f;
}

double Time::TimeSinceStart() {
    return Clock::Instance() ? Clock::Instance()->TimeSinceStart() : 0.0;
}

long long Time::FrameCount() {
    return Clock::Instance() ? Clock::Instance()->FrameCount() : 0;
}

long long Time::MillisecondsSinceStart() {
    return Clock::Instance() ? Clock::Instance()->MillisecondsSinceStart() : 0;
}

std::chrono::system_clock::time_point Time::Now() {
    return Clock::Instance() ? Clock::Instance()->Now() : std::chrono::system_clock::now();
}

DateTime Time::LocalNow() {
    return DateTime::FromWallClock(Now());
}

} // namespace engine
