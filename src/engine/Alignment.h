#pragma once

#include "engine/EnumNames.h"
#include "engine/Vector3.h"

namespace engine {

// Where something sits inside the room it is given: a text inside its rectangle, the children
// of a layout group inside its padding. Written by these names in templates.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline constexpr EnumNames<Alignment, 9> kAlignmentNames({
    "UpperLeft",
    "UpperCenter",
    "UpperRight",
    "MiddleLeft",
    "MiddleCenter",
    "MiddleRight",
    "LowerLeft",
    "LowerCenter",
    "LowerRight",
});

// How far into the free room an aligned thing sits: x from the left, y from the bottom, each 0,
// 0.5 or 1.
constexpr Vector3 AlignmentFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

} // namespace engine
