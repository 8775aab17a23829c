#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace engine {

namespace {

// In whole numbers, so that a window of the design's own shape fits it to the pixel.
int CeilDivide(long long numerator, long long denominator) {
    return static_cast<int>((numerator + denominator - 1) / denominator);
}

} // namespace

Letterbox::Letterbox(int width, int height)
    : designWidth(width)
    , designHeight(height) {}

Letterbox::Area Letterbox::Fit(int windowWidth, int windowHeight) const {
    const int width = std::min(
        windowWidth, CeilDivide(static_cast<long long>(windowHeight) * designWidth, designHeight));
    const int height = std::min(
        windowHeight, CeilDivide(static_cast<long long>(windowWidth) * designHeight, designWidth));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

} // namespace engine
