#pragma once

#include "engine/RecycledBlocks.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// A standard allocator (not final: containers derive from their allocators) over the recycled
// blocks, for the shared states and lists that tweens and sequences make by the hundred in a
// battle: once the battle has as many as it ever holds at once, making another takes a block a
// finished one gave back.
template <class T> class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U> RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(RecycledBlocks::Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        RecycledBlocks::Give(block, count * sizeof(T));
    }

    template <class U> bool operator==(const RecyclingAllocator<U>&) const noexcept { return true; }
};

// A shared object and its count in one recycled block, as make_shared would make them.
template <class T, class... Args> std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(RecyclingAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace engine
