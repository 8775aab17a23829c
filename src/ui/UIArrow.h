#pragma once

#include "engine/Behaviour.h"

namespace td {

// An arrow that darts along its own right for a moment and is gone: put in by hand where a
// scene wants to draw the eye somewhere, and played again by switching it on again.
class UIArrow final : public engine::Behaviour {
public:
    static constexpr float kSpeed = 1500;

    float lifeTime = 1.0f;

private:
    void OnEnable() override;
    void Update() override;

    float lifeTimeCount = 0;
};

} // namespace td
