#include "engine/RecycledBlocks.h"

#include <algorithm>
#include <new>
#include <vector>

namespace engine {

namespace {

// The blocks of one size kept for reuse, linked through their own first bytes: keeping one
// needs no memory of its own, so giving a block back cannot fail.
struct KeptBlocks {
    std::size_t size = 0;
    void* first = nullptr;
};

// Never destroyed: a block may be freed by a static object's destructor after it would be.
std::vector<KeptBlocks>& KeptBySize() {
    static auto* kept = new std::vector<KeptBlocks>;
    return *kept;
}

KeptBlocks& KeptOf(std::size_t size) {
    std::vector<KeptBlocks>& kept = KeptBySize();
    const auto found = std::ranges::find(kept, size, &KeptBlocks::size);
    if (found != kept.end()) return *found;
    return kept.emplace_back(KeptBlocks{size, nullptr});
}

} // namespace

void* RecycledBlocks::Take(std::size_t size) {
    KeptBlocks& kept = KeptOf(size);
    if (!kept.first) return ::operator new(std::max(size, sizeof(void*)));
    void* block = kept.first;
    kept.first = *static_cast<void**>(block);
    return block;
}

// A block only comes back after Take made room for its size, so the search finds it.
void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
    KeptBlocks& kept = KeptOf(size);
    *static_cast<void**>(block) = kept.first;
    kept.first = block;
}

} // namespace engine
