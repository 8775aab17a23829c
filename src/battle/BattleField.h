#pragma once

#include "engine/Vector3.h"

#include <algorithm>

namespace td {

// The part of the world a placed skill may stand on: from just right of the wall to short of the
// enemies' entry, and the full height of the lanes. Whatever is placed keeps its own radius
// inside these edges, so none of its body hangs off the field.
struct BattleField {
    static constexpr float Left = -4.4f;
    static constexpr float Right = 6.6f;
    static constexpr float Bottom = -3.7f;
    static constexpr float Top = 3.7f;

    static float ClampX(float x, float margin) {
        return std::clamp(x, margin + Left, Right - margin);
    }
    static float ClampY(float y, float margin) {
        return std::clamp(y, margin + Bottom, Top - margin);
    }
    // On the battle plane (z 0), `margin` inside every edge.
    static engine::Vector3 Clamp(engine::Vector3 point, float margin) {
        return {ClampX(point.x, margin), ClampY(point.y, margin), 0};
    }
};

} // namespace td
