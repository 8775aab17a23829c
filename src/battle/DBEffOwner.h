#pragma once

#include "engine/Vector3.h"

namespace engine {
class GameObject;
}

namespace td {

class DBEff;

// What a skeletal effect that follows someone needs of them: where they stand, and being told
// when the effect's life ends, so that they drop it from the effects they carry. Enemies are
// the owners; the effect never keeps its owner alive.
class DBEffOwner {
public:
    virtual engine::Vector3 EffectPosition() const = 0;
    virtual void OnEffLifeEnd(DBEff& effect) = 0;
    // The scene object the owner lives on: once it is destroyed or back in the pool, the effect
    // has no owner any more, whatever the object goes on to be.
    virtual const engine::GameObject& OwnerObject() const = 0;

protected:
    ~DBEffOwner() = default;
};

} // namespace td
