#include "engine/RoutineFrames.h"

#include <gtest/gtest.h>

namespace {

using engine::RoutineFrames;

// Frames are kept by size: one given back comes out again for its own size only, the last given
// first.
TEST(RoutineFrames, AFrameGivenBackIsTakenAgainOnlyForItsOwnSize) {
    constexpr std::size_t kSmall = 72;
    constexpr std::size_t kLarge = 136;
    void* const small = RoutineFrames::Take(kSmall);
    void* const earlier = RoutineFrames::Take(kLarge);
    void* const later = RoutineFrames::Take(kLarge);
    RoutineFrames::Give(earlier, kLarge);
    RoutineFrames::Give(later, kLarge);

    void* const otherSmall = RoutineFrames::Take(kSmall);
    EXPECT_NE(otherSmall, earlier);
    EXPECT_NE(otherSmall, later);
    EXPECT_EQ(RoutineFrames::Take(kLarge), later);
    EXPECT_EQ(RoutineFrames::Take(kLarge), earlier);

    for (void* frame : {earlier, later}) RoutineFrames::Give(frame, kLarge);
    for (void* frame : {small, otherSmall}) RoutineFrames::Give(frame, kSmall);
}

} // namespace
