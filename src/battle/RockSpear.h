#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Armature;
struct ArmatureEvent;
} // namespace engine

namespace td {

// Spears that burst out of the ground in a circle where the player placed them. The spears'
// animation says when they strike ("attackTrigger"), so a cast hits once per such frame, every
// enemy its circle reaches; when the animation ends the spears sink away.
class RockSpear final : public engine::Behaviour {
public:
    // The drawing's radius at scale 1.
    static constexpr float kDrawnRadius = 1.8f;

    void Show();

    float TriggerDistance() const { return triggerDistance; }

private:
    void Awake() override;
    void OnFrameEvent(const engine::ArmatureEvent& event);
    void OnComplete(const engine::ArmatureEvent& event);

    engine::Armature* armature = nullptr;
    float triggerDistance = 0;
};

} // namespace td
