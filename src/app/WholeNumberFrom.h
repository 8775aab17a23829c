#pragma once

#include <CLI/CLI.hpp>

#include <limits>
#include <string>

namespace td {

// Whole numbers from `least` up, refused in plain words: CLI11's own positive-number check
// quotes the largest double there is.
inline CLI::Range WholeNumberFrom(int least) {
    return CLI::Range(least, std::numeric_limits<int>::max(), std::to_string(least) + " or more");
}

} // namespace td
