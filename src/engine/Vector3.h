#pragma once

#include <cmath>

namespace engine {

// A point or direction in world or local space. The game plays on the x/y plane; z is carried
// along untouched so that depth set in a template survives every transform.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Shorter than this, a vector has no direction: normalising it gives zero.
    static constexpr float kNormaliseEpsilon = 0.00001f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0)
        : x(x_)
        , y(y_)
        , z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
    // x, y and z as axes 0, 1 and 2, for code that treats the axes alike.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }
    // The unsigned angle between two directions in degrees, 0 when either has no direction.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Goes on past `b` for t above 1 and back past `a` below 0, as an overshooting curve asks;
    // exactly `a` at 0 and exactly `b` at 1.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace engine
