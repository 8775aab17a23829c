#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

struct Turn {
    float cosine;
    float sine;

    static Turn Of(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return {std::cos(radians), std::sin(radians)};
    }
};

// x/y as a 2D affine map, z as its own scale and offset: rotation is only ever about z.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float sz = 1, tz = 0;

    static Affine Of(Vector3 position, float degrees, Vector3 scale) {
        const auto [cosine, sine] = Turn::Of(degrees);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
                position.x,       position.y,     scale.z,         position.z};
    }

    Affine Then(const Affine& inner) const {
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx,
                b * inner.tx + d * inner.ty + ty,
                sz * inner.sz,
                sz * inner.tz + tz};
    }

    Vector3 Point(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }

    Vector3 InversePoint(Vector3 p) const {
        const float determinant = a * d - b * c;
        if (determinant == 0 || sz == 0) return Vector3::Zero();
        const float x = p.x - tx;
        const float y = p.y - ty;
        return {(d * x - c * y) / determinant, (a * y - b * x) / determinant, (p.z - tz) / sz};
    }
};

Affine WorldOf(const Transform& transform) {
    const Affine local =
        Affine::Of(transform.LocalPosition(), transform.LocalEulerZ(), transform.LocalScale());
    const Transform* parent = transform.Parent();
    return parent ? WorldOf(*parent).Then(local) : local;
}

} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::EulerZ() const {
    const Transform* parent = Parent();
    return parent ? parent->EulerZ() + localEulerZ : localEulerZ;
}

void Transform::SetEulerZ(float worldDegrees) {
    const Transform* parent = Parent();
    localEulerZ = parent ? worldDegrees - parent->EulerZ() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldOf(*this).Point(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return WorldOf(*this).InversePoint(world);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    const auto [cosine, sine] = Turn::Of(EulerZ());
    return {cosine * local.x - sine * local.y, sine * local.x + cosine * local.y, local.z};
}

void Transform::ResetLocal() {
    localPosition = Vector3::Zero();
    localEulerZ = 0;
    localScale = Vector3::One();
}

} // namespace engine
