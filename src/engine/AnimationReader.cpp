/*
 * Builds controllers and clips out of parsed JSON, going down the document with a JsonFieldReader
 * for each node and a JSON pointer that says where the node lies. Names that link the parts
 * (parameters, states) are resolved to list positions on the way, which fixes the reading order:
 * parameters, then states, then transitions. The first fault throws, so a caller gets a complete
 * result or none. The file name is the only state kept, and JSON exceptions are not caught here
 * but left to the caller.
 */
#include "engine/AnimationReader.h"

#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/EnumNames.h"
#include "engine/JsonFieldReader.h"
#include "engine/NumberText.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

using json = nlohmann::json;
using Kind = AnimatorController::ParameterKind;
using Test = AnimatorController::Test;
using Channel = AnimationCurve::Channel;

// Parse gives nothing for a text outside these lists, and the callers then fail with a message
// that spells the accepted names out. A name added here has to be added to the messages in
// ReadParameter and ReadCondition too.
constexpr EnumNames<Kind, 3> kKindNames({"trigger", "bool", "int"});
constexpr EnumNames<Test, 4> kTestNames({"==", "!=", ">", "<"});

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

// Works for parameters and states alike, as both have a `name`. Callers ask before they append the
// new item, or it would find itself.
template <class Named> bool HasName(const std::vector<Named>& list, std::string_view name) {
    return std::ranges::find(list, name, &Named::name) != list.end();
}

} // namespace

AnimationReader::AnimationReader(std::string sourceFile)
    : file(std::move(sourceFile)) {}

// Never returns, which callers count on: they dereference an optional or an iterator right after a
// failed check would have come here, and ReadStateClip ends in this call without a return.
void AnimationReader::Fail(const Pointer& where, const std::string& problem) const {
    throw DataError::AtField(file, where, problem);
}

// Conditions are stored as positions in `parameters` and transitions as positions in `states`, so
// both lists must be complete before anything refers to them, and must reach the controller in the
// order they were read.
AnimatorController AnimationReader::Controller(const json& root, const ClipSource& clips) const {
    JsonFieldReader reader(root, file, Pointer());
    reader.Require({"states"});
    Parameters parameters = ReadParameters(reader);
    States states = ReadStates(reader, parameters, clips);
    const std::size_t defaultState = ReadDefaultState(reader, states);
    auto fromAnyState =
        ReadTransitions(reader.List("anyState"), Pointer("/anyState"), states, parameters);
    reader.RejectUnknown({});
    return AnimatorController(std::move(parameters), std::move(states), std::move(fromAnyState),
                              defaultState);
}

// A repeated name is refused because a condition finds its parameter by name and would only ever
// reach the first. The later one is blamed: with "Close" at 0 and again at 1, the message points
// at /parameters/1/name.
AnimationReader::Parameters AnimationReader::ReadParameters(JsonFieldReader& root) const {
    const json& list = root.List("parameters");
    Parameters parameters;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = Pointer("/parameters") / i;
        AnimatorController::Parameter parameter = ReadParameter(list[i], at);
        if (HasName(parameters, parameter.name)) {
            Fail(at / "name", "a parameter named " + Quoted(parameter.name) + " comes earlier");
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

AnimatorController::Parameter AnimationReader::ReadParameter(const json& node,
                                                             const Pointer& where) const {
    JsonFieldReader reader(node, file, where);
    reader.Require({"name", "type"});
    AnimatorController::Parameter parameter;
    std::string type;
    reader("name", parameter.name)("type", type);
    const std::optional<Kind> kind = kKindNames.Parse(type);
    if (!kind) Fail(where / "type", "expected \"trigger\", \"bool\" or \"int\"");
    parameter.kind = *kind;
    // Flags are kept as 1 and 0 so that bools and ints share one integer field, as they do in
    // Condition::value. A trigger's "default" is read by neither branch, so RejectUnknown refuses
    // it.
    if (parameter.kind == Kind::Bool) {
        bool value = false;
        reader("default", value);
        parameter.defaultValue = value ? 1 : 0;
    } else if (parameter.kind == Kind::Int) {
        reader("default", parameter.defaultValue);
    }
    reader.RejectUnknown({});
    return parameter;
}

// Goes over the list twice: first every state without its transitions, then the transitions. That
// lets a state lead to one written further down, or to itself.
AnimationReader::States AnimationReader::ReadStates(JsonFieldReader& root,
                                                    const Parameters& parameters,
                                                    const ClipSource& clips) const {
    const json& list = root.List("states");
    if (list.empty()) Fail(Pointer("/states"), "expected at least one state");
    States states;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = Pointer("/states") / i;
        AnimatorController::State state = ReadState(list[i], at, clips);
        if (HasName(states, state.name)) {
            Fail(at / "name", "a state named " + Quoted(state.name) + " comes earlier");
        }
        states.push_back(std::move(state));
    }
    // Only now are all the states known that a transition may lead to.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first pass appends exactly one state per node or throws, so states[i] is still the
        // state of list[i]. The vector does not grow here, and only the names in it are looked up
        // while its transitions are filled in.
        const Pointer at = Pointer("/states") / i;
        const json& transitions = JsonFieldReader(list[i], file, at).List("transitions");
        states[i].transitions =
            ReadTransitions(transitions, at / "transitions", states, parameters);
    }
    return states;
}

AnimatorController::State AnimationReader::ReadState(const json& node, const Pointer& where,
                                                     const ClipSource& clips) const {
    JsonFieldReader reader(node, file, where);
    reader.Require({"name"});
    AnimatorController::State state;
    reader("name", state.name);
    state.clip = ReadStateClip(node, where, clips);
    // The clip's flag goes in first, as the value that stays when the state has no "loop". With a
    // looping clip, a state that says "loop": false plays it once, and the clip, which other
    // states may share, is not changed.
    state.loop = state.clip->Loops();
    reader("speed", state.speed)("loop", state.loop);
    if (state.speed < 0) Fail(where / "speed", "expected a speed of 0 or more");
    // The clip is a text or an object, which the reader's typed fields do not take; the
    // transitions are read once every state is known.
    reader.RejectUnknown({"clip", "transitions"});
    return state;
}

// A clip named by path comes from `clips` and may be shared; one written in place, or the empty
// one, is made anew for this state alone. An explicit null is neither text nor object, so it fails
// rather than counting as left out.
std::shared_ptr<const AnimationClip> AnimationReader::ReadStateClip(const json& state,
                                                                    const Pointer& where,
                                                                    const ClipSource& clips) const {
    const auto clip = state.find("clip");
    if (clip == state.end()) return std::make_shared<AnimationClip>(AnimationClip::Empty());
    if (clip->is_string()) return clips(clip->get<std::string>());
    if (clip->is_object()) return std::make_shared<AnimationClip>(Clip(*clip, where / "clip"));
    Fail(where / "clip", "expected a clip's data path or a clip");
}

// Serves both a state's own transitions and the "anyState" list; only `where` tells them apart in
// messages. File order is kept, and an empty list gives no transitions.
std::vector<AnimatorController::Transition>
AnimationReader::ReadTransitions(const json& list, const Pointer& where, const States& states,
                                 const Parameters& parameters) const {
    std::vector<AnimatorController::Transition> transitions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        transitions.push_back(ReadTransition(list[i], where / i, states, parameters));
    }
    return transitions;
}

AnimatorController::Transition AnimationReader::ReadTransition(const json& node,
                                                               const Pointer& where,
                                                               const States& states,
                                                               const Parameters& parameters) const {
    JsonFieldReader reader(node, file, where);
    reader.Require({"to"});
    std::string to;
    reader("to", to);
    const auto target = std::ranges::find(states, to, &AnimatorController::State::name);
    if (target == states.end()) Fail(where / "to", "no state is named " + Quoted(to));

    AnimatorController::Transition transition;
    // The distance from the start is the state's position: with states "Open" and "Idle", "to":
    // "Idle" becomes 1.
    transition.to = static_cast<std::size_t>(target - states.begin());
    const json& conditions = reader.List("conditions");
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        transition.conditions.push_back(
            ReadCondition(conditions[i], where / "conditions" / i, parameters));
    }
    // Set only when the field is there, so a transition without one keeps its exit time unset,
    // which the check below relies on.
    if (node.contains("exitTime")) {
        float exitTime = 0;
        reader("exitTime", exitTime);
        if (exitTime < 0) Fail(where / "exitTime", "expected a normalised time of 0 or more");
        transition.exitTime = exitTime;
    }
    // With neither there would be nothing to say when the transition is taken.
    if (transition.conditions.empty() && !transition.exitTime) {
        Fail(where, "a transition needs conditions, an exit time or both");
    }
    reader.RejectUnknown({});
    return transition;
}

// Resolves the parameter first, because its kind decides which other fields the condition may have
// and how its value is read.
AnimatorController::Condition AnimationReader::ReadCondition(const json& node, const Pointer& where,
                                                             const Parameters& parameters) const {
    JsonFieldReader reader(node, file, where);
    reader.Require({"parameter"});
    std::string name;
    reader("parameter", name);
    const auto parameter =
        std::ranges::find(parameters, name, &AnimatorController::Parameter::name);
    if (parameter == parameters.end()) {
        Fail(where / "parameter", "no parameter is named " + Quoted(name));
    }
    AnimatorController::Condition condition;
    condition.parameter = static_cast<std::size_t>(parameter - parameters.begin());
    // A trigger's condition is that it is set: a test and a value would be left unread and so
    // rejected below.
    if (parameter->kind != Kind::Trigger) {
        reader.Require({"value"});
        std::string test = "==";
        reader("test", test);
        const std::optional<Test> parsed = kTestNames.Parse(test);
        if (parameter->kind == Kind::Bool) {
            bool value = false;
            reader("value", value);
            condition.value = value ? 1 : 0;
            // This catches unknown texts too: an empty optional is unequal to both tests, so "~"
            // is refused here just as ">" is.
            if (parsed != Test::Equal && parsed != Test::NotEqual) {
                Fail(where / "test", "expected \"==\" or \"!=\"");
            }
        } else {
            reader("value", condition.value);
            if (!parsed) Fail(where / "test", "expected \"==\", \"!=\", \">\" or \"<\"");
        }
        // Both branches have thrown by now if `parsed` is empty, so it holds a test here.
        condition.test = *parsed;
    }
    reader.RejectUnknown({});
    return condition;
}

// Starts from the first state's name, which stays when "defaultState" is left out and then gives
// 0. ReadStates has already refused an empty list, so front() is there to take.
std::size_t AnimationReader::ReadDefaultState(JsonFieldReader& root, const States& states) const {
    std::string name = states.front().name;
    root("defaultState", name);
    const auto found = std::ranges::find(states, name, &AnimatorController::State::name);
    if (found == states.end()) Fail(Pointer("/defaultState"), "no state is named " + Quoted(name));
    return static_cast<std::size_t>(found - states.begin());
}

// The length is read and checked before the curves and events, since their times are measured
// against it.
AnimationClip AnimationReader::Clip(const json& root, const Pointer& where) const {
    JsonFieldReader reader(root, file, where);
    reader.Require({"length"});
    float length = 0;
    bool loop = false;
    reader("length", length)("loop", loop);
    // Put as "not above 0" so that a NaN fails as well; `length <= 0` would let it by.
    if (!(length > 0)) Fail(where / "length", "expected a length in seconds above 0");

    std::vector<AnimationCurve> curves;
    const json& curveList = reader.List("curves");
    for (std::size_t i = 0; i < curveList.size(); ++i) {
        curves.push_back(ReadCurve(curveList[i], where / "curves" / i, length));
    }
    std::vector<AnimationClip::Event> events;
    const json& eventList = reader.List("events");
    for (std::size_t i = 0; i < eventList.size(); ++i) {
        events.push_back(ReadEvent(eventList[i], where / "events" / i, length));
    }
    // Events may stand in the file in any order, unlike keys, but AnimationClip wants them by
    // time. The sort is stable so equal times keep file order: B at 0.2, A at 0.1, C at 0.2 become
    // A, B, C.
    std::ranges::stable_sort(events, {}, &AnimationClip::Event::time);
    reader.RejectUnknown({});
    return AnimationClip(length, loop, std::move(curves), std::move(events));
}

// Settles the channel from the target before the keys are read, because it decides what kind of
// value they hold. For a component only the type name is checked here; whether the object has the
// path, the component and the property shows when AnimationCurve::ApplyTo returns false.
AnimationCurve AnimationReader::ReadCurve(const json& node, const Pointer& where,
                                          float length) const {
    JsonFieldReader reader(node, file, where);
    reader.Require({"target", "property", "keys"});
    std::string path;
    std::string target;
    std::string property;
    reader("path", path)("target", target)("property", property);

    Channel channel = Channel::Component;
    if (target == "Transform") {
        const std::optional<Channel> found = AnimationCurve::TransformChannel(property);
        if (!found) {
            Fail(
                where / "property",
                "expected position.x, position.y, position.z, eulerZ, scale.x, scale.y or scale.z");
        }
        channel = *found;
    } else if (target == "GameObject") {
        if (property != "active") Fail(where / "property", "expected \"active\"");
        channel = Channel::Active;
    } else if (!ComponentRegistry::Instance().Knows(target)) {
        Fail(where / "target", "unknown component type " + Quoted(target));
    }
    std::vector<AnimationCurve::Key> keys =
        ReadKeys(reader.List("keys"), where / "keys", channel, length);
    reader.RejectUnknown({});
    return AnimationCurve(std::move(path), channel, std::move(target), std::move(property),
                          std::move(keys));
}

std::vector<AnimationCurve::Key> AnimationReader::ReadKeys(const json& list, const Pointer& where,
                                                           Channel channel, float length) const {
    // AnimationCurve::ApplyTo takes a first or last key without looking whether there is one, so
    // an empty list must not get through.
    if (list.empty()) Fail(where, "expected at least one key");
    // A component's property takes numbers or texts; the first key says which, and every other
    // key must then agree.
    const bool texts = channel == Channel::Component && list[0].is_object() &&
                       list[0].contains("value") && list[0]["value"].is_string();
    std::vector<AnimationCurve::Key> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = where / i;
        JsonFieldReader reader(list[i], file, at);
        reader.Require({"time", "value"});
        AnimationCurve::Key key;
        reader("time", key.time);
        RequireWithinClip(key.time, length, at / "time");
        // Equal times pass, since two keys at one time make a jump: 0, 0.1, 0.1, 0.25 is accepted,
        // while 0, 0.2, 0.1 fails at the third key. ApplyTo's binary search needs this order.
        if (!keys.empty() && key.time < keys.back().time) {
            Fail(at / "time", "expected keys in time order");
        }
        // The type assigned picks the variant's alternative, and AnimationCurve::Put takes it out
        // with std::get, which throws on a mismatch. Active therefore needs a bool and the
        // transform channels a float.
        if (channel == Channel::Active) {
            bool value = false;
            reader("value", value);
            key.value = value;
        } else if (texts) {
            std::string value;
            reader("value", value);
            key.value = std::move(value);
        } else {
            float value = 0;
            reader("value", value);
            key.value = value;
        }
        reader.RejectUnknown({});
        keys.push_back(std::move(key));
    }
    return keys;
}

AnimationClip::Event AnimationReader::ReadEvent(const json& node, const Pointer& where,
                                                float length) const {
    JsonFieldReader reader(node, file, where);
    reader.Require({"time", "method"});
    AnimationClip::Event event;
    reader("time", event.time)("method", event.method);
    RequireWithinClip(event.time, length, where / "time");
    if (event.method.empty()) Fail(where / "method", "expected the name of a method");
    // Left unset when the field is absent, so an event without a key stays distinct from one whose
    // key is an empty text.
    if (node.contains("key")) {
        std::string key;
        reader("key", key);
        event.key = std::move(key);
    }
    reader.RejectUnknown({});
    return event;
}

// Both ends count as inside: in a clip of 0.25 seconds, 0 and 0.25 pass and 0.26 fails. A last key
// or event can thus sit right at the clip's end.
void AnimationReader::RequireWithinClip(float time, float length, const Pointer& where) const {
    if (time < 0 || time > length) {
        Fail(where,
             "expected a time from 0 to the clip's length, " + NumberText::FormatFloat(length));
    }
}

} // namespace engine
