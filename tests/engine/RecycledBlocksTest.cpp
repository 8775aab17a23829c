#include "engine/RecycledBlocks.h"
#include "engine/RecyclingAllocator.h"

#include <gtest/gtest.h>

namespace {

using engine::RecycledBlocks;

// Blocks are kept by size: one given back comes out again for its own size only, the last given
// first.
TEST(RecycledBlocks, ABlockGivenBackIsTakenAgainOnlyForItsOwnSize) {
    constexpr std::size_t kSmall = 72;
    constexpr std::size_t kLarge = 136;
    void* const small = RecycledBlocks::Take(kSmall);
    void* const earlier = RecycledBlocks::Take(kLarge);
    void* const later = RecycledBlocks::Take(kLarge);
    RecycledBlocks::Give(earlier, kLarge);
    RecycledBlocks::Give(later, kLarge);

    void* const otherSmall = RecycledBlocks::Take(kSmall);
    EXPECT_NE(otherSmall, earlier);
    EXPECT_NE(otherSmall, later);
    EXPECT_EQ(RecycledBlocks::Take(kLarge), later);
    EXPECT_EQ(RecycledBlocks::Take(kLarge), earlier);

    for (void* frame : {earlier, later}) RecycledBlocks::Give(frame, kLarge);
    for (void* frame : {small, otherSmall}) RecycledBlocks::Give(frame, kSmall);
}

// A tween made for every arrow takes the block the last finished one gave back, its count
// included, and is made afresh in it.
TEST(RecyclingAllocator, ASharedObjectLetGoIsMadeAgainInItsBlock) {
    struct Probe {
        explicit Probe(int made)
            : value(made) {}
        int value;
    };
    auto first = engine::MakeRecycled<Probe>(1);
    const Probe* const at = first.get();
    first.reset();
    const auto again = engine::MakeRecycled<Probe>(2);
    EXPECT_EQ(again.get(), at);
    EXPECT_EQ(again->value, 2);
}

} // namespace
