/*
 * Checks the limits and the repeatability of the random draws. The range tests draw many times
 * from a generator with a fixed seed, so a run gives the same result each time, and compare the
 * values with the bounds. The last test compares whole sequences to show that the seed alone
 * decides them.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

TEST(Random, AnIntegerDrawNeverGivesTheUpperBoundAndCoversTheRest) {
    struct Case {
        int min;
        int max;
    };
    // The widest range has 100 values, so 20000 draws give each about 200 chances to appear and a
    // missing one means a real gap. {41, 42} can only give 41.
    const Case cases[] = {{0, 7}, {1, 101}, {-5, 5}, {-3, -1}, {0, 2}, {41, 42}};
    engine::Random random(12345);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int draw = random.Range(c.min, c.max);
            ASSERT_GE(draw, c.min) << c.min << ".." << c.max;
            ASSERT_LT(draw, c.max) << c.min << ".." << c.max;
            seen.insert(draw);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
}

TEST(Random, AnIntegerDrawOverTheWholeIntRangeStaysInIt) {
    engine::Random random(7);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, which does not fit an int, so computing it as one
        // would overflow.
        const int draw = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(draw, INT_MAX);
        sawNegative = sawNegative || draw < 0;
        sawPositive = sawPositive || draw > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, AnEmptyIntegerRangeGivesItsMinimum) {
    engine::Random random(1);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(9, 2), 9);
    EXPECT_EQ(random.Range(-1, -4), -1);
}

TEST(Random, AFloatDrawStaysWithinBothEndsAndSpreadsBetweenThem) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0, 1}, {-1, 1}, {0.5f, 1.2f}, {-80, 80}, {2, 2}};
    engine::Random random(99);
    for (const Case& c : cases) {
        // Each starts at the opposite end, so the first draw replaces it. For {2, 2} a tenth is 0
        // and both must be exactly 2.
        float lowest = c.max;
        float highest = c.min;
        for (int i = 0; i < 20000; ++i) {
            const float draw = random.Range(c.min, c.max);
            ASSERT_GE(draw, c.min) << c.min << ".." << c.max;
            ASSERT_LE(draw, c.max) << c.min << ".." << c.max;
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
        }
        const float tenth = (c.max - c.min) / 10;
        EXPECT_LE(lowest, c.min + tenth) << c.min << ".." << c.max;
        EXPECT_GE(highest, c.max - tenth) << c.min << ".." << c.max;
    }
}

// Whole and float draws alternate, so the sequences compared below cover both overloads and how
// they advance the same generator.
std::vector<double> Draws(engine::Random& random) {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.Range(0, 1000));
        draws.push_back(random.Range(0.0f, 1.0f));
    }
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
    engine::Random first(2024);
    engine::Random second(2024);
    engine::Random other(2025);
    const std::vector<double> drawn = Draws(first);
    EXPECT_EQ(Draws(second), drawn);
    EXPECT_NE(Draws(other), drawn);

    // The generator has already made 100 draws, so seeding it again must discard all of that
    // state.
    first.Seed(2024);
    EXPECT_EQ(Draws(first), drawn);
}

} // namespace
