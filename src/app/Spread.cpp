/*
 * Sorts its own copy of the numbers and reads the spread off it: 9, 1, 4, 2 give 1, 3, 9.
 */
#include "app/Spread.h"

#include <algorithm>

namespace td {

Spread Spread::Of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

} // namespace td
