#pragma once

#include "engine/Vector3.h"

namespace engine {

// Where a bone of a figure stands against what it is placed in (its parent bone, or the whole
// figure): position, turn about z in degrees, and scale.
struct BonePlacement {
    Vector3 position;
    float eulerZ = 0;
    Vector3 scale = Vector3::One();
};

} // namespace engine
