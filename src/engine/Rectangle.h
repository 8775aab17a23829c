#pragma once

#include "engine/Vector3.h"

#include <array>

namespace engine {

// An upright rectangle on the x/y plane: its lower-left corner and its size. Interface nodes
// are laid out in these, in the space of the node that holds them.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rectangle&) const = default;

    constexpr Vector3 Min() const { return {x, y}; }
    constexpr Vector3 Size() const { return {width, height}; }

    // The point a fraction of the way across and up: (0, 0) the lower left, (1, 1) the upper
    // right.
    constexpr Vector3 PointAt(Vector3 fraction) const {
        return {x + width * fraction.x, y + height * fraction.y};
    }

    // Edges included; z is not looked at.
    constexpr bool Contains(Vector3 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    // Lower left, upper left, upper right, lower right: round the edge clockwise.
    constexpr std::array<Vector3, 4> Corners() const {
        return {Vector3(x, y), Vector3(x, y + height), Vector3(x + width, y + height),
                Vector3(x + width, y)};
    }
};

} // namespace engine
