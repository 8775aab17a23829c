#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform::Turn Transform::Turn::Of(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

Transform::Affine Transform::Affine::Of(Vector3 position, Turn turn, Vector3 scale) {
    const auto [cosine, sine] = turn;
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
            position.x,       position.y,     scale.z,         position.z};
}

Transform::Affine Transform::Affine::Then(const Affine& inner) const {
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx,
            b * inner.tx + d * inner.ty + ty,
            sz * inner.sz,
            sz * inner.tz + tz};
}

Vector3 Transform::Affine::Point(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
}

Vector3 Transform::Affine::InversePoint(Vector3 p) const {
    const float determinant = a * d - b * c;
    if (determinant == 0 || sz == 0) return Vector3::Zero();
    const float x = p.x - tx;
    const float y = p.y - ty;
    return {(d * x - c * y) / determinant, (a * y - b * x) / determinant, (p.z - tz) / sz};
}

Transform* Transform::Parent() const {
    GameObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    if (dirty) return;
    dirty = true;
    for (std::size_t i = 0; i < owner.ChildCount(); ++i)
        owner.Child(i)->GetTransform().Invalidate();
}

void Transform::Refresh() const {
    if (!SameBits(turnedBy, localEulerZ)) {
        localTurn = Turn::Of(localEulerZ);
        turnedBy = localEulerZ;
    }
    const Affine local = Affine::Of(localPosition, localTurn, localScale);
    const float turnedBefore = worldEulerZ;
    if (const Transform* parent = Parent()) {
        const Transform& above = parent->Fresh();
        worldAffine = above.worldAffine.Then(local);
        worldEulerZ = above.worldEulerZ + localEulerZ;
        lossyScale = Vector3::Scale(above.lossyScale, localScale);
    } else {
        worldAffine = local;
        worldEulerZ = localEulerZ;
        lossyScale = localScale;
    }
    // Under an unturned parent the world turn is the local one, to the bit; an unchanged
    // world angle keeps the turn it had.
    if (SameBits(worldEulerZ, localEulerZ)) {
        worldTurn = localTurn;
    } else if (!SameBits(worldEulerZ, turnedBefore)) {
        worldTurn = Turn::Of(worldEulerZ);
    }
    dirty = false;
}

// Position, EulerZ and LossyScale need only the parent's world values, so an object that was
// just moved is not worked out again to read back where it went.
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->Fresh().worldAffine.Point(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::EulerZ() const {
    const Transform* parent = Parent();
    return parent ? parent->Fresh().worldEulerZ + localEulerZ : localEulerZ;
}

void Transform::SetEulerZ(float worldDegrees) {
    const Transform* parent = Parent();
    SetLocalEulerZ(parent ? worldDegrees - parent->EulerZ() : worldDegrees);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->Fresh().lossyScale, localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Fresh().worldAffine.Point(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Fresh().worldAffine.InversePoint(world);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    const auto [cosine, sine] = Fresh().worldTurn;
    return {cosine * local.x - sine * local.y, sine * local.x + cosine * local.y, local.z};
}

void Transform::ResetLocal() {
    SetLocalPosition(Vector3::Zero());
    SetLocalEulerZ(0);
    SetLocalScale(Vector3::One());
}

} // namespace engine
