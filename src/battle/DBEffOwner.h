#pragma once

#include "engine/Vector3.h"

namespace td {

class DBEff;

// What a skeletal effect that follows someone needs of them: where they stand, and being told
// when the effect's life ends, so that they drop it from the effects they carry. Enemies are
// the owners; the effect never keeps its owner alive.
class DBEffOwner {
public:
    virtual engine::Vector3 EffectPosition() const = 0;
    virtual void OnEffLifeEnd(DBEff& effect) = 0;

protected:
    ~DBEffOwner() = default;
};

} // namespace td
