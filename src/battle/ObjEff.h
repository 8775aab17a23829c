#pragma once

#include "engine/Behaviour.h"

namespace td {

// A plain pooled effect that lives a fixed time and then goes back to the pool by itself.
// Switching its object off and on again starts its time anew, which is how a hit effect shown
// again on the same spot replays.
class ObjEff final : public engine::Behaviour {
public:
    float LifeTime = 2;
    float LifeTimeCount = 0;

    void Fields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void Update() override;
};

} // namespace td
