/*
 * Runs a controller's state machine on a game object. Each update follows at most one transition
 * and then steps the current state: time moves on, the clip's curves are applied, and the events
 * crossed are delivered to behaviours. Curves and events can call back into the animator and
 * change its state, so each step carries the entry count it began with and stops once that count
 * has moved. Awake must have loaded the controller before any of this does something.
 */
#include "engine/Animator.h"

#include "engine/AnimationLibrary.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Animator::Fields(FieldVisitor& fields) {
    fields("controller", controller)("speed", speed);
}

void Animator::ReadDataFiles(Scene& scene) const {
    if (HasController()) scene.Service<AnimationLibrary>().Controller(controller);
}

void Animator::Awake() {
    if (!HasController()) return;
    // The parameters keep a reference to the controller, so `played` has to be set first and must
    // stay set while they exist.
    played = GetGameObject().GetScene().Service<AnimationLibrary>().Controller(controller);
    parameters.emplace(*played);
    state = played->DefaultState();
}

void Animator::OnEnable() {
    if (!played) return;
    // Reset before the state is entered: the first pose may run hooks that set parameters, and a
    // later reset would wipe those out.
    parameters->ResetToDefaults();
    EnterState(played->DefaultState());
}

void Animator::Update() {
    if (!played) return;
    // Looked for before the step, so exit times are judged on the time already played, and the
    // speed below is that of the state just entered. With a frame of 0.02 s, speed 2 and a state
    // speed of 0.5, the step is 0.02 s.
    FollowTransition();
    Advance(static_cast<double>(Time::DeltaTime()) * speed * Current().speed);
}

void Animator::SetTrigger(std::string_view name) {
    SetParameter(name, Kind::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetParameter(name, Kind::Trigger, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, Kind::Bool, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    return parameters && parameters->Get(name, Kind::Bool) != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(name, Kind::Int, value);
}

int Animator::GetInteger(std::string_view name) const {
    return parameters ? parameters->Get(name, Kind::Int) : 0;
}

void Animator::Play(std::string_view stateName) {
    // A state entered while inactive would be replaced by the default one in OnEnable.
    if (!played || !IsActiveAndEnabled()) return;
    const std::optional<std::size_t> index = played->FindState(stateName);
    if (!index) {
        Log::Warning(controller + " has no state \"" + std::string(stateName) + "\" for '" +
                     GetGameObject().Name() + "' to play");
        return;
    }
    EnterState(*index);
}

std::string_view Animator::CurrentStateName() const {
    return played ? std::string_view(Current().name) : std::string_view();
}

bool Animator::IsInState(std::string_view stateName) const {
    return played && Current().name == stateName;
}

float Animator::NormalizedTime() const {
    return played ? static_cast<float>(Current().clip->NormalizedTime(playTime)) : 0.0f;
}

void Animator::SetParameter(std::string_view name, Kind kind, int value) {
    if (!parameters || !parameters->Set(name, kind, value)) return;
    // While inactive the value is stored but moves nothing, and OnEnable resets it.
    if (IsActiveAndEnabled()) FollowTransition();
}

void Animator::FollowTransition() {
    const AnimatorController::Transition* next =
        played->NextTransition(state, playTime, *parameters);
    if (!next) return;
    // Triggers are spent before the new state is entered, because its first pose may set a
    // parameter and come back here, where a trigger still set could send the same transition
    // again.
    parameters->ConsumeTriggers(*next);
    EnterState(next->to);
}

// The first pose goes on at once, so that nothing shows for a frame as the template left it.
void Animator::EnterState(std::size_t index) {
    state = index;
    playTime = 0;
    atStateStart = true;
    // Raising the count first makes a pose or event walk still running for the old state stop at
    // its next check. No events are raised here; those at time 0 wait for the first Advance.
    ApplyPose(++entries);
}

void Animator::Advance(double seconds) {
    // Taken before anything changes: RaiseEvents needs the time and start flag from before the
    // step, and the entry shows whether ApplyPose left the state.
    const std::uint64_t entry = entries;
    const double from = playTime;
    const bool fromStart = atStateStart;
    playTime += std::max(0.0, seconds);
    atStateStart = false;
    ApplyPose(entry);
    RaiseEvents(from, fromStart, entry);
}

void Animator::ApplyPose(std::uint64_t entry) {
    const AnimatorController::State& current = Current();
    // playTime runs on past the clip's length and is not wrapped, which NormalizedTime relies on;
    // only the time used for the pose is fitted to the clip.
    const float at = current.clip->ClipTime(playTime, current.loop);
    for (const AnimationCurve& curve : current.clip->Curves()) {
        // Turning an object on or off runs its hooks, and they may have moved this animator on.
        if (entries != entry) return;
        if (!curve.ApplyTo(GetGameObject(), at)) {
            WarnOnce(&curve, "animates " + curve.Describe() + ", which is not there");
        }
    }
}

void Animator::RaiseEvents(double from, bool fromStart, std::uint64_t entry) {
    const AnimatorController::State& current = Current();
    for (const AnimationClip::Event* event :
         current.clip->EventsCrossed(from, playTime, current.loop, fromStart)) {
        // Checked before each event, as the one before it may have entered a state or switched the
        // animator off.
        if (entries != entry || !IsActiveAndEnabled()) return;
        Deliver(*event);
    }
}

// Walked by index: a receiver may add components to the object while it runs.
void Animator::Deliver(const AnimationClip::Event& event) {
    const auto& components = GetGameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Behaviour* behaviour = components[i]->AsBehaviour();
        if (behaviour && behaviour->ReceiveAnimationEvent(event.method, event.key)) return;
    }
    WarnOnce(&event, "raises the event \"" + event.method + "\", which no behaviour receives");
}

void Animator::WarnOnce(const void* fault, const std::string& problem) {
    // The set is keyed by the address of the curve or event and is not cleared on activation, so
    // showing the object again does not repeat the warning.
    if (!warned.insert(fault).second) return;
    Log::Warning(controller + ", state \"" + Current().name + "\" on '" + GetGameObject().Name() +
                 "': " + problem);
}

} // namespace engine
