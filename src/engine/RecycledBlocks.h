#pragma once

#include <cstddef>

namespace engine {

// Memory for what a battle makes and lets go of all the time: routines' coroutine frames, tweens
// and sequences. A block freed is kept for the next one of its size, so a battle that starts a
// routine for every knock-back and a timer for every arrow goes to the heap only until it has as
// many blocks of each size as it ever holds at once. Kept blocks are never given back to the
// heap; they are as many as the most that were ever in use together.
class RecycledBlocks final {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

} // namespace engine
