#pragma once

#include "engine/AnimatorParameters.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Plays an animator controller (a data file, "Animation/UI_Window") on its object and the
// objects below it: the current state's clip poses them every frame, its events call methods
// on the object's behaviours, and the parameters the game sets move it from state to state.
// There is one layer. Every activation starts afresh, from the default state at time 0 with
// every parameter at its default: a window plays its opening each time it is shown, with its
// "Close" flag false again. While the object is inactive the animator does nothing, and what it
// is told meanwhile is forgotten when it comes back.
//
// A parameter change is answered at once: code that sets "Close" and then waits for the
// closing clip to end sees the closing state straight away, never the end of the opening one.
// Exit times are looked at when the animator steps. An event goes to the object's behaviours in
// component order, switched-off ones too, until one takes it; one that nothing takes, or a curve
// whose property is not there, warns once.
class Animator final : public Behaviour {
public:
    // Late in the update pass, after the game's behaviours (order 0): a pose a clip keys wins
    // over what game code set in the same frame, and a parameter set in an Update is played
    // from this very frame. Routines and the after-update pass then see this frame's pose.
    static constexpr int kExecutionOrder = 1000;

    void Fields(FieldVisitor& fields) override;
    void ReadDataFiles(Scene& scene) const override;
    int ExecutionOrder() const override { return kExecutionOrder; }

    // Whether the template names a controller; one that is named loads when its template is
    // checked or the object first wakes, and a fault in it is a DataError from there.
    bool HasController() const { return !controller.empty(); }

    // Scales the controller's time: 0 freezes it where it is, 2 plays twice as fast. Below 0
    // counts as 0; nothing of the game plays backwards.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Parameters by name; a name the controller does not have as that kind is ignored, and
    // reads as false or 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to a state at its time 0, whatever the transitions say. A state the controller does
    // not have is a warning, and the animator plays on as it was.
    void Play(std::string_view stateName);

    // Empty, and never in any state, without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Time in the current state over its clip's length: 1 when it has played once, and on past
    // that whether it loops or holds its last pose, so "has reached 1" is a safe test of a
    // clip that has ended. Frame steps that add up to the clip's length reach exactly 1.
    float NormalizedTime() const;

private:
    using Kind = AnimatorController::ParameterKind;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    const AnimatorController::State& Current() const { return played->States()[state]; }
    void SetParameter(std::string_view name, Kind kind, int value);
    void FollowTransition();
    void EnterState(std::size_t index);
    void Advance(double seconds);
    void ApplyPose(std::uint64_t entry);
    void RaiseEvents(double from, bool fromStart, std::uint64_t entry);
    void Deliver(const AnimationClip::Event& event);
    void WarnOnce(const void* fault, const std::string& problem);

    std::string controller;
    float speed = 1;

    std::shared_ptr<const AnimatorController> played;
    // Made with the controller, which it refers to.
    std::optional<AnimatorParameters> parameters;
    std::size_t state = 0;
    double playTime = 0;
    // Until the first step of a state, which also raises the events at its very start.
    bool atStateStart = false;
    // Counts the states entered, so that a pose or an event that changes the state (or restarts
    // the animator) stops what is left of the old state's step.
    std::uint64_t entries = 0;
    // The curves and events already warned about, so that a broken clip warns once rather than
    // every frame.
    std::set<const void*> warned;
};

} // namespace engine
