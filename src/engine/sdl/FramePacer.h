#pragma once

#include <cstdint>

namespace engine {

// Keeps the desktop loop at the game's frame rate where the display does not: with vertical
// sync the present already waited and this does not; without it, it sleeps what is left of the
// frame. A frame that ran late starts the next at once rather than trying to catch up.
class FramePacer final {
public:
    explicit FramePacer(double frameSeconds);

    void WaitForNextFrame();

private:
    std::uint64_t ticksPerFrame;
    std::uint64_t nextFrame;
};

} // namespace engine
