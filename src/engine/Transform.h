#pragma once

#include "engine/Vector3.h"

namespace engine {

class GameObject;

// Where an object stands: local position, rotation about z in degrees and local scale, all
// relative to the parent object. World values are worked out through the parent chain on
// demand, so moving a parent moves every child with it.
class Transform final {
public:
    explicit Transform(GameObject& object)
        : owner(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position) { localPosition = position; }
    float LocalEulerZ() const { return localEulerZ; }
    void SetLocalEulerZ(float degrees) { localEulerZ = degrees; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float EulerZ() const;
    void SetEulerZ(float worldDegrees);
    // The product of the scales up the chain; exact as long as no parent is rotated and
    // scaled unevenly at once, which the game never does.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A local direction turned by the world rotation and never stretched or mirrored by scale,
    // so that a sprite flipped by a negative scale still flies the way it is turned.
    Vector3 TransformDirection(Vector3 local) const;
    // The object's own +x and +y in world space, unit length.
    Vector3 Right() const { return TransformDirection(Vector3::Right()); }
    Vector3 Up() const { return TransformDirection(Vector3::Up()); }

    // Turns the object about its own z axis.
    void Rotate(float degrees) { localEulerZ += degrees; }

    // Back to the parent's origin, unrotated, at scale 1.
    void ResetLocal();

private:
    GameObject& owner;
    Vector3 localPosition;
    float localEulerZ = 0;
    Vector3 localScale = Vector3::One();
};

} // namespace engine
