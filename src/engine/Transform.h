#pragma once

#include "engine/Affine.h"
#include "engine/KeptTurn.h"
#include "engine/Turn.h"
#include "engine/Vector3.h"

#include <bit>
#include <cstdint>

namespace engine {

class GameObject;

// Where an object stands: local position, rotation about z in degrees and local scale, all
// relative to the parent object. World values are worked out through the parent chain, so
// moving a parent moves every child with it; they are kept from one read to the next until a
// local value of the object or of an object above it changes, or the object changes parent.
class Transform final {
public:
    explicit Transform(GameObject& object)
        : owner(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position) { Store(localPosition, position); }
    float LocalEulerZ() const { return localEulerZ; }
    void SetLocalEulerZ(float degrees) { Store(localEulerZ, degrees); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { Store(localScale, scale); }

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
    void Rotate(float degrees) { Store(localEulerZ, localEulerZ + degrees); }

    // Back to the parent's origin, unrotated, at scale 1.
    void ResetLocal();

private:
    friend class GameObject;

    // Equal to the bit, so that storing one over the other changes nothing at all (0 and -0
    // differ, a NaN matches itself).
    static bool SameBits(float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool SameBits(Vector3 a, Vector3 b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }
    // A new local value; the world values here and below are stale unless it is the old one.
    template <class T> void Store(T& local, T value) {
        if (SameBits(local, value)) return;
        local = value;
        Invalidate();
    }
    // Marks this object and everything below it stale. A stale object's descendants are all
    // stale, so the walk stops at one that already is.
    void Invalidate();
    // This object with its world values worked out, from its parent's, if they were stale.
    const Transform& Fresh() const {
        if (dirty) Refresh();
        return *this;
    }
    void Refresh() const;

    GameObject& owner;
    Vector3 localPosition;
    float localEulerZ = 0;
    Vector3 localScale = Vector3::One();

    // The world values, good while `dirty` is clear.
    mutable Affine worldAffine;
    mutable Turn worldTurn{1, 0};
    mutable float worldEulerZ = 0;
    mutable Vector3 lossyScale = Vector3::One();
    mutable bool dirty = true;
    // The turn of `localEulerZ`: a transform that only moves or scales is refreshed without
    // working out the same cosine and sine again.
    mutable KeptTurn localTurn;
};

} // namespace engine
