/*
 * Hands out the noted lines or counts exact matches; taking them empties the journal, counting
 * does not.
 */
#include "support/Journal.h"

#include <algorithm>

namespace support {

std::vector<std::string> Journal::Take() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
}

int Journal::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace support
