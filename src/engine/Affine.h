#pragma once

#include "engine/Turn.h"
#include "engine/Vector3.h"

namespace engine {

// Where a position, a turn about z and a scale put points: x and y as a 2D affine map, z as its
// own scale and offset, since the game only ever turns about z. Maps compose, so a chain of
// parents becomes one map.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float sz = 1, tz = 0;

    // Scaled first, then turned, then moved to `position`.
    static Affine Of(Vector3 position, Turn turn, Vector3 scale);
    // This map applied after `inner`.
    Affine Then(const Affine& inner) const;
    Vector3 Point(Vector3 p) const;
    // The point this map takes to `p`; the origin when the map flattens the plane.
    Vector3 InversePoint(Vector3 p) const;
    // Where the map takes the origin.
    Vector3 Origin() const { return {tx, ty, tz}; }
};

} // namespace engine
