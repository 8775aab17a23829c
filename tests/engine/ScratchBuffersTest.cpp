#include "engine/ScratchBuffers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Buffers = engine::ScratchBuffers<int>;

// A walk started from inside another gets a list of its own: the outer walk's list is neither
// emptied nor moved while the inner one fills and grows its own.
TEST(ScratchBuffers, NestedBorrowsKeepTheOuterListsWhole) {
    Buffers buffers;
    const auto outer = buffers.Borrow();
    outer->assign({1, 2, 3});
    const int* outerData = outer->data();
    {
        const auto inner = buffers.Borrow();
        EXPECT_TRUE(inner->empty());
        for (int i = 0; i < 1000; ++i) inner->push_back(i);
        const auto innermost = buffers.Borrow();
        innermost->push_back(7);
        EXPECT_EQ(inner->size(), 1000u);
    }
    EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(outer->data(), outerData);
}

// What a level lends again comes back empty, with the room it had grown to, so a walk made every
// frame stops allocating.
TEST(ScratchBuffers, ALevelLentAgainIsEmptyAndKeepsItsRoom) {
    Buffers buffers;
    const int* data = nullptr;
    {
        const auto first = buffers.Borrow();
        first->resize(64);
        data = first->data();
    }
    const auto again = buffers.Borrow();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 64u);
    EXPECT_EQ(again->data(), data);
}

} // namespace
