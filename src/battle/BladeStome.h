#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
}

namespace td {

// Spinning blades the player steers with a held finger. They strike every enemy they cover ten
// times a second until their strikes are spent, then play their exit; only when the exit has
// played are they out, and until then the tower counts the skill as in use, so no other skill
// starts over a storm still on the field.
class BladeStome final : public engine::Behaviour {
public:
    enum class BladeStomeState { Running = 0, PlayingOutAni = 1, Out = 2 };

    // The drawing's radius at scale 1.
    static constexpr float kDrawnRadius = 1.5f;
    // Near enough to the finger to stop chasing it.
    static constexpr float kArriveDistance = 0.2f;

    // World units a second the storm chases the finger at.
    float MoveSpeed = 3;

    // Takes the tower's skill flag and the finger, and reads strikes and radius from the skill.
    void Init();
    // The strikes are over (or a lesson ends the storm): the exit plays, nothing more is hit.
    void AniOut();
    // The exit has played, or the stage is over: the storm lets go of the finger and the tower.
    void Out();

    BladeStomeState State() const { return state; }
    float TriggerDistance() const { return triggerDistance; }

    void Fields(engine::FieldVisitor& fields) override;
    bool ReceiveAnimationEvent(std::string_view method,
                               const std::optional<std::string>& key) override;

private:
    void Awake() override;
    void Update() override;
    void Steer(engine::Vector3 point, bool isPointOverUI);
    void Strike();

    float triggerDistance = 0;
    float damageIntervalCount = 0;
    int damageTimesCount = 0;
    engine::Animator* animator = nullptr;
    BladeStomeState state = BladeStomeState::Out;
    int totalDamageTimes = 0;
};

} // namespace td
