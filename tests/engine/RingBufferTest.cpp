#include "engine/RingBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RingBuffer;

std::vector<int> InOrder(const RingBuffer<int>& ring) {
    return {ring.begin(), ring.end()};
}

// Taken from the front and added at the back past the end of its storage, and made to grow while
// its oldest element sits mid-way: it reads oldest first all the same, by index and by iteration.
TEST(RingBuffer, ReadsOldestFirstAcrossTheWrapAndAcrossGrowth) {
    RingBuffer<int> ring;
    for (int i = 0; i < 8; ++i) ring.push_back(i);
    for (int i = 0; i < 5; ++i) ring.pop_front();
    for (int i = 8; i < 13; ++i) ring.push_back(i); // wraps round the first eight slots
    EXPECT_EQ(InOrder(ring), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
    for (int i = 13; i < 20; ++i) ring.push_back(i); // full while wrapped: grows
    ASSERT_EQ(ring.size(), 15u);
    for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i], static_cast<int>(i) + 5);
    EXPECT_EQ(ring.front(), 5);
    EXPECT_EQ(ring.back(), 19);
}

TEST(RingBuffer, ClearedItHoldsNothingAndFillsAgainFromTheStart) {
    RingBuffer<int> ring;
    for (int i = 0; i < 3; ++i) ring.push_back(i);
    ring.pop_front();
    ring.clear();
    EXPECT_TRUE(ring.empty());
    EXPECT_EQ(ring.begin(), ring.end());
    ring.push_back(42);
    EXPECT_EQ(InOrder(ring), std::vector<int>{42});
}

// Used as a queue of a steady length, its storage stops moving once it has grown to that length.
TEST(RingBuffer, AQueueOfSteadyLengthKeepsItsStorage) {
    RingBuffer<std::string> ring;
    for (int i = 0; i < 6; ++i) ring.push_back("warm");
    // The first element added sits in the storage's first slot, and the storage has room for 8.
    const std::string* storageStart = &ring[0];
    for (int i = 0; i < 1000; ++i) {
        ring.pop_front();
        ring.push_back("steady");
    }
    EXPECT_EQ(ring.size(), 6u);
    EXPECT_EQ(ring.back(), "steady");
    // Every element still lies in the storage the first six went into.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_GE(&ring[i], storageStart);
        EXPECT_LT(&ring[i], storageStart + 8);
    }
}

} // namespace
