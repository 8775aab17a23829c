#pragma once

#include "engine/Vector3.h"

namespace engine {

// What an interface handler hears of the pointer, in screen pixels from the bottom left.
struct PointerEvent {
    // Where the pointer is now.
    Vector3 position;
    // Where it went down.
    Vector3 pressPosition;
};

} // namespace engine
