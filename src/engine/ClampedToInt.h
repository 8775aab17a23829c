#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// A sum or product worked out wide, stored as an int: beyond 32 bits it stops at the nearest
// limit instead of wrapping round to a number of the other sign.
inline int ClampedToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace engine
