#pragma once

#include "engine/Turn.h"
#include "engine/Vector3.h"

namespace engine {

// Where a position, a turn about z and a scale put points: x and y as a 2D affine map, z as its
// own scale and offset, since the game only ever turns about z. Maps compose, so a chain of
// parents becomes one map. Defined here so that the per-frame loops that compose maps inline
// them.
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

inline Affine Affine::Of(Vector3 position, Turn turn, Vector3 scale) {
    const auto [cosine, sine] = turn;
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
            position.x,       position.y,     scale.z,         position.z};
}

inline Affine Affine::Then(const Affine& inner) const {
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx,
            b * inner.tx + d * inner.ty + ty,
            sz * inner.sz,
            sz * inner.tz + tz};
}

inline Vector3 Affine::Point(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
}

inline Vector3 Affine::InversePoint(Vector3 p) const {
    const float determinant = a * d - b * c;
    if (determinant == 0 || sz == 0) return Vector3::Zero();
    const float x = p.x - tx;
    const float y = p.y - ty;
    return {(d * x - c * y) / determinant, (a * y - b * x) / determinant, (p.z - tz) / sz};
}

} // namespace engine
