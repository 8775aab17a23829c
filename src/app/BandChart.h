#pragma once

#include "app/Spread.h"

#include <string>
#include <vector>

namespace td {

// A small SVG chart of a measure by stage level: a shaded band from the least to the greatest
// value seen at each level, and a line through the medians. Drawn as text, inline in a page.
class BandChart final {
public:
    struct Point {
        int level = 0;
        Spread values;
    };

    BandChart(std::string title, std::vector<Point> points);

    std::string Svg() const;

private:
    double X(int level) const;
    double Y(double value) const;
    std::string Axes() const;
    std::string Band() const;
    std::string MedianLine() const;

    std::string title;
    std::vector<Point> points;
    int firstLevel = 0;
    int lastLevel = 0;
    double bottom = 0;
    double top = 0;
};

} // namespace td
