/*
 * Normalises, measures angles, moves and blends vectors, catching zero lengths before they are
 * divided by.
 */
#include "engine/Vector3.h"

#include <algorithm>
#include <numbers>

namespace engine {

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    if (length < kNormaliseEpsilon) return Zero();
    return *this / length;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // The epsilon is squared because it is held against a product of two lengths.
    if (lengths < kNormaliseEpsilon * kNormaliseEpsilon) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 towards = target - current;
    const float distance = towards.Magnitude();
    // The zero test matters when maxDistance is negative: the division below would otherwise be by
    // zero.
    if (distance <= maxDistance || distance == 0) return target;
    return current + towards / distance * maxDistance;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}

} // namespace engine
