#pragma once

#include "engine/AnimationClip.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorParameters;

// The state machine an animator runs: named parameters the game sets, states that each play a
// clip, and the transitions between them. It is shared data, loaded once a scene and played by
// every animator that names it; the values of the parameters and the time in the current state
// belong to each animator. Transitions are instant: the next state starts from its first pose.
class AnimatorController final {
public:
    enum class ParameterKind { Trigger, Bool, Int };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        // 0 or 1 for a flag; triggers start unset.
        int defaultValue = 0;
    };

    enum class Test { Equal, NotEqual, Greater, Less };

    // A trigger's condition holds while it is set; a bool's and an int's compare the value.
    struct Condition {
        std::size_t parameter = 0;
        Test test = Test::Equal;
        int value = 1;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        // The normalised time of the current state from which the transition may go; with no
        // conditions it goes as soon as that time is reached.
        std::optional<double> exitTime;
    };

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        bool loop = false;
        std::vector<Transition> transitions;
    };

    AnimatorController(std::vector<Parameter> parameters, std::vector<State> states,
                       std::vector<Transition> fromAnyState, std::size_t defaultState);

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<State>& States() const { return states; }
    std::size_t DefaultState() const { return defaultState; }

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name, ParameterKind kind) const;

    // The transition to follow now, `playTime` seconds into `current`, if any: the any-state
    // transitions first, then the state's own, each list in its file order. An any-state
    // transition does not restart the state it leads to unless a trigger sends it, so a bool
    // that stays true holds that state instead of replaying its first frame forever.
    const Transition* NextTransition(std::size_t current, double playTime,
                                     const AnimatorParameters& values) const;

private:
    bool Allows(const Transition& transition, const State& current, double playTime,
                const AnimatorParameters& values) const;
    bool UsesTrigger(const Transition& transition) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    std::size_t defaultState;
};

} // namespace engine
