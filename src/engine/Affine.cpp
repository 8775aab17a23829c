/*
 * Builds, chains and inverts maps whose columns (a, b) and (c, d) are the images of the x and y
 * axes, with z kept apart.
 */
#include "engine/Affine.h"

namespace engine {

Affine Affine::Of(Vector3 position, Turn turn, Vector3 scale) {
    // A quarter turn (cosine 0, sine 1) with scale (2, 1) gives columns (0, 2) and (-1, 0).
    const auto [cosine, sine] = turn;
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
            position.x,       position.y,     scale.z,         position.z};
}

Affine Affine::Then(const Affine& inner) const {
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx,
            b * inner.tx + d * inner.ty + ty,
            sz * inner.sz,
            sz * inner.tz + tz};
}

Vector3 Affine::Point(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
}

Vector3 Affine::InversePoint(Vector3 p) const {
    const float determinant = a * d - b * c;
    // Without an inverse, the divisions below would be by zero.
    if (determinant == 0 || sz == 0) return Vector3::Zero();
    const float x = p.x - tx;
    const float y = p.y - ty;
    return {(d * x - c * y) / determinant, (a * y - b * x) / determinant, (p.z - tz) / sz};
}

} // namespace engine
