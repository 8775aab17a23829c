#pragma once

namespace engine {

// A screen's size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

} // namespace engine
