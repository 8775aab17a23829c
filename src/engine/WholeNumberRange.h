#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole numbers an outside value may take, from `least` to `most`, said in words a player
// reads: "a whole number from 1 up" rather than a bound of ten digits nobody meant.
struct WholeNumberRange {
    static constexpr std::int64_t kIntMost = std::numeric_limits<int>::max();
    static constexpr std::int64_t kIntLeast = std::numeric_limits<int>::min();

    std::int64_t least = kIntLeast;
    std::int64_t most = kIntMost;

    bool Contains(std::int64_t value) const { return value >= least && value <= most; }
    // The number of the range closest to `value`.
    std::int64_t Nearest(std::int64_t value) const { return std::clamp(value, least, most); }

    // "a whole number from 1 up", "a whole number from 1 to 1000000".
    std::string Describe() const;

    // `text` as a number of the range: a decimal with an optional sign and nothing around it.
    std::optional<std::int64_t> Parse(std::string_view text) const;
};

} // namespace engine
