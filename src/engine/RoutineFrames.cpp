#include "engine/RoutineFrames.h"

#include <algorithm>
#include <new>
#include <vector>

namespace engine {

namespace {

// The frames of one size kept for reuse, linked through their own first bytes: keeping one
// needs no memory of its own, so giving a frame back cannot fail.
struct KeptFrames {
    std::size_t size = 0;
    void* first = nullptr;
};

// Never destroyed: a routine may be freed by a static object's destructor after it would be.
std::vector<KeptFrames>& KeptBySize() {
    static auto* kept = new std::vector<KeptFrames>;
    return *kept;
}

KeptFrames& KeptOf(std::size_t size) {
    std::vector<KeptFrames>& kept = KeptBySize();
    const auto found = std::ranges::find(kept, size, &KeptFrames::size);
    if (found != kept.end()) return *found;
    return kept.emplace_back(KeptFrames{size, nullptr});
}

} // namespace

void* RoutineFrames::Take(std::size_t size) {
    KeptFrames& kept = KeptOf(size);
    if (!kept.first) return ::operator new(std::max(size, sizeof(void*)));
    void* frame = kept.first;
    kept.first = *static_cast<void**>(frame);
    return frame;
}

// A frame only comes back after Take made room for its size, so the search finds it.
void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    KeptFrames& kept = KeptOf(size);
    *static_cast<void**>(frame) = kept.first;
    kept.first = frame;
}

} // namespace engine
