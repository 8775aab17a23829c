/*
 * Holds the states, parameters and transitions of a state machine and picks the transition to
 * follow. It keeps no playing state of its own: the caller passes in the current state, its time
 * and the parameter values, so one controller can serve many animators. NextTransition only
 * chooses; spending triggers and entering the state are left to the caller.
 */
#include "engine/AnimatorController.h"

#include "engine/AnimatorParameters.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

// States and parameters are referred to by their place in these lists, and those indices are used
// without a range check, so they must be valid on the way in.
AnimatorController::AnimatorController(std::vector<Parameter> named, std::vector<State> played,
                                       std::vector<Transition> anyState, std::size_t startState)
    : parameters(std::move(named))
    , states(std::move(played))
    , fromAnyState(std::move(anyState))
    , defaultState(startState) {}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<std::size_t>(found - states.begin());
}

// Both name and kind must match: a bool "Close" is not found when asked for as a trigger.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name,
                                                             ParameterKind kind) const {
    const auto found = std::ranges::find_if(parameters, [&](const Parameter& parameter) {
        return parameter.name == name && parameter.kind == kind;
    });
    if (found == parameters.end()) return std::nullopt;
    return static_cast<std::size_t>(found - parameters.begin());
}

const AnimatorController::Transition*
AnimatorController::NextTransition(std::size_t current, double playTime,
                                   const AnimatorParameters& values) const {
    const State& state = states[current];
    for (const Transition& transition : fromAnyState) {
        // Applies to this list only; a state's own transition may lead back to itself without a
        // trigger.
        const bool restarts = transition.to == current && !UsesTrigger(transition);
        if (!restarts && Allows(transition, state, playTime, values)) return &transition;
    }
    for (const Transition& transition : state.transitions) {
        if (Allows(transition, state, playTime, values)) return &transition;
    }
    return nullptr;
}

// An exit time of 0.5 on a 2 s clip is reached at 1 s of play time. For a looping state the time
// keeps growing, so once reached it stays reached until the state is entered anew.
bool AnimatorController::Allows(const Transition& transition, const State& current, double playTime,
                                const AnimatorParameters& values) const {
    // Measured in seconds, with the waits' tolerance, so that an exit time of 1 is reached on
    // the frame the clip ends rather than one frame late.
    const bool timeReached =
        !transition.exitTime ||
        playTime + Time::kTolerance >= *transition.exitTime * current.clip->Length();
    // With no conditions all_of is true, so the time alone decides.
    return timeReached && std::ranges::all_of(transition.conditions,
                                              [&](const Condition& c) { return values.Holds(c); });
}

// One trigger among the conditions is enough, whatever the others are.
bool AnimatorController::UsesTrigger(const Transition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
        return parameters[condition.parameter].kind == ParameterKind::Trigger;
    });
}

} // namespace engine
