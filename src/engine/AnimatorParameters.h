#pragma once

#include "engine/AnimatorController.h"

#include <string_view>
#include <vector>

namespace engine {

// The values one animator holds for its controller's parameters. Names the controller does not
// have, or has as another kind, are ignored: the game sets a flag on every animator below an
// effect, and most of them have no such flag.
class AnimatorParameters final {
public:
    using Kind = AnimatorController::ParameterKind;

    // Every parameter at its default. The controller must outlive the values.
    explicit AnimatorParameters(const AnimatorController& controller);

    void ResetToDefaults();

    // False when there is no parameter of that name and kind; flags and triggers are 0 or 1.
    bool Set(std::string_view name, Kind kind, int value);
    // 0 when there is no parameter of that name and kind.
    int Get(std::string_view name, Kind kind) const;

    bool Holds(const AnimatorController::Condition& condition) const;
    // A trigger is spent by the transition it sends, and only by that.
    void ConsumeTriggers(const AnimatorController::Transition& taken);

private:
    const AnimatorController& controller;
    std::vector<int> values;
};

} // namespace engine
