#include "engine/Random.h"

#include <limits>

namespace engine {

Random::Random(std::uint64_t seed)
    : engine(seed) {}

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Rejection keeps every value equally likely, and the draw is the same on every library,
    // unlike the standard distributions.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both ends come up.
    constexpr std::uint64_t steps = (1u << 24) - 1;
    const double unit = static_cast<double>(engine() >> 40) / static_cast<double>(steps);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

} // namespace engine
