#pragma once

#include "engine/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class JsonFieldReader;

// Reads the designer's animation files, checking every field, so that a wrong one stops the game
// with a DataError naming the file and the place instead of playing half an animation.
//
// A controller ("Animation/UI_Window.json"):
//
//   { "parameters": [ { "name": "Close", "type": "bool", "default": false },
//                     { "name": "Shoot", "type": "trigger" },
//                     { "name": "skillLine", "type": "int", "default": 1 } ],
//     "defaultState": "Open",
//     "states": [ { "name": "Open", "clip": "Animation/UI_Window_Open", "speed": 1, "loop": false,
//                   "transitions": [ { "to": "Close",
//                                      "conditions": [ { "parameter": "Close", "value": true } ],
//                                      "exitTime": 0.5 } ] },
//                 { "name": "Idle" } ],
//     "anyState": [ { "to": "Open", "conditions": [ { "parameter": "Shoot" } ] } ] }
//
// Parameter defaults are false and 0. The default state is the first one when not named. A
// state's "clip" is a clip's data path or a clip written in place; without one the state plays
// nothing for a second. "loop" overrides the clip's own flag. A condition on a trigger names it
// only; one on a bool gives "value" and may "test" "==" (the default) or "!="; one on an int
// gives a whole "value" and tests "==", "!=", ">" or "<". A transition needs conditions, an exit
// time (a normalised time of the state it leaves), or both.
//
// A clip ("Animation/UI_Window_Open.json", or in place):
//
//   { "length": 0.25, "loop": false,
//     "curves": [ { "path": "body/img", "target": "SpriteRenderer", "property": "color.a",
//                   "keys": [ { "time": 0, "value": 0 }, { "time": 0.25, "value": 1 } ] } ],
//     "events": [ { "time": 0.1, "method": "AniEvent", "key": "showEnd" } ] }
//
// "path" is a child path below the animator's object ("" or left out for the object itself).
// "target" is "Transform" (properties "position.x/y/z", "eulerZ", "scale.x/y/z", with numbers),
// "GameObject" (property "active", with true and false) or a component's registered type name
// with one of the properties it animates, numbers or texts. Keys come in time order within the
// clip's length; so do events, which may leave out "key".
class AnimationReader final {
public:
    // Gives the clip stored at a data path, for states that name one.
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    // `file` names the file in messages, relative to the data folder ("Animation/UI_Window.json").
    explicit AnimationReader(std::string file);

    AnimatorController Controller(const nlohmann::json& root, const ClipSource& clips) const;
    // `where` is the clip's place in its file, for a clip written inside a controller.
    AnimationClip
    Clip(const nlohmann::json& root,
         const nlohmann::json::json_pointer& where = nlohmann::json::json_pointer()) const;

private:
    using Pointer = nlohmann::json::json_pointer;
    using Parameters = std::vector<AnimatorController::Parameter>;
    using States = std::vector<AnimatorController::State>;

    Parameters ReadParameters(JsonFieldReader& root) const;
    AnimatorController::Parameter ReadParameter(const nlohmann::json& node,
                                                const Pointer& where) const;
    States ReadStates(JsonFieldReader& root, const Parameters& parameters,
                      const ClipSource& clips) const;
    AnimatorController::State ReadState(const nlohmann::json& node, const Pointer& where,
                                        const ClipSource& clips) const;
    std::shared_ptr<const AnimationClip>
    ReadStateClip(const nlohmann::json& state, const Pointer& where, const ClipSource& clips) const;
    std::vector<AnimatorController::Transition> ReadTransitions(const nlohmann::json& list,
                                                                const Pointer& where,
                                                                const States& states,
                                                                const Parameters& parameters) const;
    AnimatorController::Transition ReadTransition(const nlohmann::json& node, const Pointer& where,
                                                  const States& states,
                                                  const Parameters& parameters) const;
    AnimatorController::Condition ReadCondition(const nlohmann::json& node, const Pointer& where,
                                                const Parameters& parameters) const;
    std::size_t ReadDefaultState(JsonFieldReader& root, const States& states) const;

    AnimationCurve ReadCurve(const nlohmann::json& node, const Pointer& where, float length) const;
    std::vector<AnimationCurve::Key> ReadKeys(const nlohmann::json& list, const Pointer& where,
                                              AnimationCurve::Channel channel, float length) const;
    AnimationClip::Event ReadEvent(const nlohmann::json& node, const Pointer& where,
                                   float length) const;
    void RequireWithinClip(float time, float length, const Pointer& where) const;

    [[noreturn]] void Fail(const Pointer& where, const std::string& problem) const;

    std::string file;
};

} // namespace engine
