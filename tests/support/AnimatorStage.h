#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace support {

// A component exposing a number ("Alpha") and a text ("label") to clips by name, the way game
// components such as a sprite group expose theirs.
class Gauge final : public engine::Component {
public:
    float alpha = 1;
    std::string label;

    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool SetAnimatedText(std::string_view property, const std::string& value) override;
};

// A behaviour that notes the animation events it takes, as "method" or "method:key", and then
// runs `onEvent` if the test gave one. It takes only the methods in `takes`, or every method
// when that is empty, and lets the others pass on.
class EventLog final : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    std::set<std::string, std::less<>> takes;
    std::function<void(const std::string& heardAs)> onEvent;

    bool ReceiveAnimationEvent(std::string_view method,
                               const std::optional<std::string>& key) override;
};

// A test world with an animated object: a controller written as "Animation/Test" and an object
// built from a template whose root carries an Animator naming it. Gauge and EventLog are known
// to the templates.
class AnimatorStage : public TestWorld {
public:
    static constexpr const char* kController = "Animation/Test";

    AnimatorStage();

    // Writes the controller and builds `object` (a template; its root gets the Animator after
    // the components it lists), active, as its first frame has not yet run.
    engine::Animator& Build(const nlohmann::json& controller,
                            nlohmann::json object = {{"name", "actor"}});
    engine::GameObject& Actor() { return *actor; }
    engine::Animator& GetAnimator() { return *actor->GetComponent<engine::Animator>(); }

    void StepFrame() { GetRunner().StepFrame(); }
    void Step(double seconds) { GetRunner().StepFrame(seconds); }
    void StepFrames(int count, double seconds = SceneRunner::kFrameSeconds) {
        GetRunner().StepFrames(count, seconds);
    }

    // A controller of one state, "Play", playing `clip` (written in place).
    static nlohmann::json OneState(const nlohmann::json& clip);

private:
    engine::GameObject* actor = nullptr;
};

} // namespace support
