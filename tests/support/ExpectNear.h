#pragma once

#include "engine/Color.h"
#include "engine/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace support {

// Points and scales worked out through turned and scaled parents carry rounding, so they are
// compared axis by axis to a ten-thousandth; `what` names the case in a failure.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    constexpr float kNear = 1e-4f;
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

// Colours mixed by animation weights carry the same rounding.
inline void ExpectNear(const engine::Color& actual, const engine::Color& expected,
                       const std::string& what) {
    constexpr float kNear = 1e-4f;
    EXPECT_NEAR(actual.r, expected.r, kNear) << what << " (red)";
    EXPECT_NEAR(actual.g, expected.g, kNear) << what << " (green)";
    EXPECT_NEAR(actual.b, expected.b, kNear) << what << " (blue)";
    EXPECT_NEAR(actual.a, expected.a, kNear) << what << " (alpha)";
}

} // namespace support
