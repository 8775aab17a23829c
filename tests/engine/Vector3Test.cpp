#include "engine/Vector3.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Shorter than 0.00001, a vector has no direction: normalising it gives zero, not noise.
TEST(Vector3, NormalisingAVectorShorterThanTheEpsilonGivesZero) {
    EXPECT_EQ((Vector3{0.000009f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    const Vector3 unit = Vector3{3, 4, 0}.Normalized();
    EXPECT_FLOAT_EQ(unit.x, 0.6f);
    EXPECT_FLOAT_EQ(unit.y, 0.8f);
}

TEST(Vector3, AngleIsUnsignedInDegreesAndZeroWithoutADirection) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90}, {{1, 0}, {0, -1}, 90}, {{1, 0}, {-1, 0}, 180},
        {{2, 0}, {5, 5}, 45}, {{1, 0}, {1, 0}, 0},   {{0, 0}, {1, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(Vector3, MoveTowardsStepsAtMostTheDistanceAndNeverOvershoots) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0}, {10, 0}, 3), (Vector3{3, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0}, {1, 0}, 3), (Vector3{1, 0}));
    EXPECT_EQ(Vector3::MoveTowards({2, 2}, {2, 2}, 1), (Vector3{2, 2}));
}

// Clamped, a lerp stays between its ends; unclamped it goes past them, as an overshooting ease
// asks. Either way it is exactly at its ends at 0 and 1, even where a + (b - a) would round.
TEST(Vector3, LerpIsExactAtItsEndsAndOnlyTheUnclampedOneGoesPastThem) {
    const Vector3 a{0.1f, -2.5f, 3};
    const Vector3 b{0.3f, 7.1f, 3};
    EXPECT_EQ(Vector3::Lerp(a, b, 1), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 0), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_FLOAT_EQ(Vector3::LerpUnclamped({0, 0}, {2, 0}, 1.5f).x, 3);
    EXPECT_FLOAT_EQ(Vector3::LerpUnclamped({0, 0}, {2, 0}, -0.5f).x, -1);
}

} // namespace
