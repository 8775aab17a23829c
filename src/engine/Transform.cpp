#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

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
    const Turn& turn = localTurn.For(localEulerZ);
    const Affine local = Affine::Of(localPosition, turn, localScale);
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
        worldTurn = turn;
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
