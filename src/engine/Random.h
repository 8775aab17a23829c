#pragma once

#include "engine/Singleton.h"
#include <cstdint>
#include <random>

namespace engine {

// The game's one source of uniform random numbers. An integer draw from a to b never gives b;
// a float draw can give either end. Play draws a fresh seed; tests and replays pass their own.
class Random final : public Singleton<Random> {
public:
    explicit Random(std::uint64_t seed);

    static std::uint64_t FreshSeed();

    // A whole number in [min, max); min itself when the range is empty.
    int Range(int min, int max);
    // A number in [min, max], both ends included.
    float Range(float min, float max);

    void Seed(std::uint64_t seed) { engine.seed(seed); }

private:
    std::mt19937_64 engine;
};

} // namespace engine
