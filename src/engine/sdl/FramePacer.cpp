/*
 * Holds a loop to a fixed frame length by sleeping until the next frame is due.
 */
#include "engine/sdl/FramePacer.h"

#include <SDL.h>

#include <cmath>

namespace engine {

FramePacer::FramePacer(double frameSeconds)
    : ticksPerFrame(static_cast<std::uint64_t>(
          std::llround(frameSeconds * static_cast<double>(SDL_GetPerformanceFrequency()))))
    , nextFrame(SDL_GetPerformanceCounter() + ticksPerFrame) {}

void FramePacer::WaitForNextFrame() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < nextFrame) {
        const std::uint64_t milliseconds = (nextFrame - now) * 1000 / SDL_GetPerformanceFrequency();
        SDL_Delay(static_cast<Uint32>(milliseconds));
        // Counted from the due time, so oversleeping does not add up.
        nextFrame += ticksPerFrame;
    } else {
        // Running late restarts the schedule from now instead of rushing to catch up.
        nextFrame = now + ticksPerFrame;
    }
}

} // namespace engine
