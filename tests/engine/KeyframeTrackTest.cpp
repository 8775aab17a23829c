#include "engine/KeyframeTrack.h"

#include "engine/BoneOffset.h"

#include <gtest/gtest.h>

namespace {

using engine::BoneOffset;
using engine::KeyframeTrack;

// Keys at 1 and 3 s, then a jump at 3 s: before the first and after the last the end keys
// hold, and between two keys the value runs straight from one to the other.
TEST(KeyframeTrack, ValuesRunStraightBetweenKeysAndTheEndKeysHoldOutside) {
    const KeyframeTrack<BoneOffset> track({
        {1, {.x = 2, .rotation = 90, .scaleX = 1}},
        {3, {.x = 6, .rotation = -90, .scaleX = 3}},
        {3, {.x = 0, .rotation = 0, .scaleX = 1}},
    });
    struct Case {
        float time;
        float x;
        float rotation;
        float scaleX;
    };
    const Case cases[] = {
        {0, 2, 90, 1}, // before the first key
        {1, 2, 90, 1}, // on it
        {1.5f, 3, 45, 1.5f}, {2, 4, 0, 2}, {2.999f, 5.998f, -89.91f, 2.999f},
        {3, 0, 0, 1},  // a jump: the later of two keys at one time
        {10, 0, 0, 1}, // after the last
    };
    for (const Case& c : cases) {
        const BoneOffset at = track.Sample(c.time);
        EXPECT_NEAR(at.x, c.x, 1e-3) << c.time;
        EXPECT_NEAR(at.rotation, c.rotation, 1e-3) << c.time;
        EXPECT_NEAR(at.scaleX, c.scaleX, 1e-3) << c.time;
        EXPECT_FLOAT_EQ(at.y, 0) << c.time;
    }
}

// Weights that add up to 1 give the weighted mean of the moves; scales mix as moves away from 1.
TEST(BoneOffset, WeightedMovesAddUpToTheirMean) {
    BoneOffset mixed;
    mixed.AddWeighted({.x = 4, .y = 0, .rotation = 30, .scaleX = 2, .scaleY = 1}, 0.25f);
    mixed.AddWeighted({.x = 0, .y = 8, .rotation = -10, .scaleX = 1, .scaleY = 0.5f}, 0.75f);

    EXPECT_FLOAT_EQ(mixed.x, 1);
    EXPECT_FLOAT_EQ(mixed.y, 6);
    EXPECT_FLOAT_EQ(mixed.rotation, 0);
    EXPECT_FLOAT_EQ(mixed.scaleX, 1.25f);
    EXPECT_FLOAT_EQ(mixed.scaleY, 0.625f);
}

} // namespace
