#pragma once

#include <cstddef>

namespace engine {

// Where routines' coroutine frames come from. A frame freed is kept for the next routine whose
// frame has its size, so a battle that starts a routine for every knock-back goes to the heap
// only until it has as many frames of each size as it ever runs at once. Kept frames are never
// given back to the heap; they are as many as the most routines that ever ran together.
class RoutineFrames final {
public:
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

} // namespace engine
