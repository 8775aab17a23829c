/*
 * Works in float throughout, so 90 degrees gives a cosine near 0, not exactly 0.
 */
#include "engine/Turn.h"

#include <cmath>
#include <numbers>

namespace engine {

Turn Turn::Of(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace engine
