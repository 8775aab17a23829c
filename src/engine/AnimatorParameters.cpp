/*
 * Stores one animator's parameter values in a plain list that runs parallel to the controller's
 * parameters. Set and Get look the index up by name and kind, while conditions carry the index
 * already and go straight to the value.
 */
#include "engine/AnimatorParameters.h"

namespace engine {

AnimatorParameters::AnimatorParameters(const AnimatorController& played)
    : controller(played) {
    ResetToDefaults();
}

void AnimatorParameters::ResetToDefaults() {
    // Refilled in the controller's own order, which is what lets a parameter's index serve as the
    // index of its value.
    values.clear();
    for (const AnimatorController::Parameter& parameter : controller.Parameters()) {
        values.push_back(parameter.defaultValue);
    }
}

bool AnimatorParameters::Set(std::string_view name, Kind kind, int value) {
    const std::optional<std::size_t> index = controller.FindParameter(name, kind);
    if (!index) return false;
    values[*index] = value;
    return true;
}

int AnimatorParameters::Get(std::string_view name, Kind kind) const {
    const std::optional<std::size_t> index = controller.FindParameter(name, kind);
    return index ? values[*index] : 0;
}

bool AnimatorParameters::Holds(const AnimatorController::Condition& condition) const {
    using Test = AnimatorController::Test;
    // Triggers take the same path as the rest: set is 1, which the default test, Equal to 1,
    // matches.
    const int value = values[condition.parameter];
    switch (condition.test) {
    case Test::Equal:
        return value == condition.value;
    case Test::NotEqual:
        return value != condition.value;
    case Test::Greater:
        return value > condition.value;
    case Test::Less:
        return value < condition.value;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorController::Transition& taken) {
    for (const AnimatorController::Condition& condition : taken.conditions) {
        // Bools and ints keep their values, so a transition on a trigger and a bool clears only
        // the trigger.
        if (controller.Parameters()[condition.parameter].kind == Kind::Trigger) {
            values[condition.parameter] = 0;
        }
    }
}

} // namespace engine
