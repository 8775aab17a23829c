/*
 * Draws points ordered by level as one SVG fragment of fixed size. The constructor settles the
 * scales from the points: first and last level for X, least and greatest value for Y. Axes, Band
 * and MedianLine share those two functions, which keeps them lined up. Svg puts the axes first and
 * the median line last, as later shapes cover earlier ones.
 */
#include "app/BandChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 150;
// Room for the value labels at the left and the levels below.
constexpr double kLeft = 48;
constexpr double kRight = 8;
constexpr double kTopMargin = 20;
constexpr double kBottomMargin = 20;
constexpr int kLevelStep = 10;

// Whole numbers from a hundred up, so that no label needs an exponent to fit the margin.
std::string Number(double value) {
    return std::abs(value) >= 100 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value);
}

} // namespace

// Points must come sorted by level, as the ends are read from front and back. The value axis
// reaches down to zero even when all values lie higher: 20 to 80 is drawn on a scale of 0 to 80.
BandChart::BandChart(std::string name, std::vector<Point> byLevel)
    : title(std::move(name))
    , points(std::move(byLevel)) {
    if (points.empty()) return;
    firstLevel = points.front().level;
    lastLevel = points.back().level;
    bottom = std::min(0.0, points.front().values.least);
    top = points.front().values.most;
    for (const Point& point : points) {
        bottom = std::min(bottom, point.values.least);
        top = std::max(top, point.values.most);
    }
    // A flat measure still gets a band of some height.
    if (top <= bottom) top = bottom + 1;
}

// Levels 1 to 50 spread over 584 units, from x = 48 to 632. A single level would make the span 0,
// so 1 is used and the point sits at the left edge.
double BandChart::X(int level) const {
    const int span = std::max(1, lastLevel - firstLevel);
    return kLeft + (kWidth - kLeft - kRight) * (level - firstLevel) / span;
}

// In SVG y grows downwards, so top lands on 20 and bottom on 130. The constructor keeps top above
// bottom, so the divisor is not 0.
double BandChart::Y(double value) const {
    return kHeight - kBottomMargin -
           (kHeight - kTopMargin - kBottomMargin) * (value - bottom) / (top - bottom);
}

std::string BandChart::Axes() const {
    std::string axes =
        fmt::format("<text x=\"{}\" y=\"14\" class=\"title\">{}</text>"
                    "<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" class=\"axis\"/>"
                    "<text x=\"{}\" y=\"{}\" class=\"value\">{}</text><text x=\"{}\" y=\"{}\" "
                    "class=\"value\">{}</text>",
                    kLeft, title, kLeft, Y(bottom), kWidth - kRight, Y(bottom), kLeft - 4,
                    Y(top) + 4, Number(top), kLeft - 4, Y(bottom), Number(bottom));
    for (int level = firstLevel; level <= lastLevel; ++level) {
        // Levels 3 to 25 get labels at 3, 10 and 20.
        if (level % kLevelStep != 0 && level != firstLevel) continue;
        axes += fmt::format("<text x=\"{}\" y=\"{}\" class=\"level\">{}</text>", X(level),
                            kHeight - 6, level);
    }
    return axes;
}

// Goes out along the greatest values and back along the least, so the outline closes without
// crossing itself.
std::string BandChart::Band() const {
    std::string corners;
    for (const Point& point : points) {
        corners += fmt::format("{:.1f},{:.1f} ", X(point.level), Y(point.values.most));
    }
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        corners += fmt::format("{:.1f},{:.1f} ", X(point->level), Y(point->values.least));
    }
    return fmt::format("<polygon points=\"{}\" class=\"band\"/>", corners);
}

std::string BandChart::MedianLine() const {
    std::string corners;
    for (const Point& point : points) {
        corners += fmt::format("{:.1f},{:.1f} ", X(point.level), Y(point.values.median));
    }
    return fmt::format("<polyline points=\"{}\" class=\"median\"/>", corners);
}

std::string BandChart::Svg() const {
    if (points.empty()) return "";
    return fmt::format("<svg width=\"{}\" height=\"{}\" "
                       "viewBox=\"0 0 {} {}\">{}{}{}</svg>\n",
                       kWidth, kHeight, kWidth, kHeight, Axes(), Band(), MedianLine());
}

} // namespace td
