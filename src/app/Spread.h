#pragma once

#include <vector>

namespace td {

// The least, middle and greatest of some numbers: how far a measure varies between runs.
struct Spread {
    double least = 0;
    double median = 0;
    double most = 0;

    // Of at least one number; the median of an even count is the mean of the middle two.
    static Spread Of(std::vector<double> values);
};

} // namespace td
