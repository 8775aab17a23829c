/*
 * Feeds deliberately broken controllers and clips to the animation loading and compares the whole
 * text of the error that comes out. The long table covers faults within one controller file, the
 * next test covers clips kept in files of their own, and the last one reaches the same error by
 * building an object. Each load goes through a new AnimationLibrary after the stage has written
 * the data, so the files must be in place before the load starts. DataErrorOf turns the thrown
 * error into text that can be compared.
 */
#include "engine/AnimationReader.h"

#include "engine/AnimationLibrary.h"
#include "engine/DataError.h"
#include "support/AnimatorStage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using support::AnimatorStage;

// Whatever `load` throws, as its message; empty when it throws nothing.
template <class Load> std::string DataErrorOf(Load load) {
    // Just DataError is caught. Another kind of exception leaves the function and makes googletest
    // fail the test, so it can't be mistaken for a message with the wrong words.
    try {
        load();
    } catch (const engine::DataError& error) {
        return error.what();
    }
    // Every expected message has text in it, so a load that wrongly succeeds shows up as a
    // mismatch.
    return "";
}

// A one-state controller whose state plays `clip` written in place.
std::string WithClip(const std::string& clip) {
    // The clip is pasted in as raw JSON text, so a case may pass any value, even the bare number
    // 7. It lands at /states/0/clip, which is the place that inClip below spells out.
    return R"({"states": [{"name": "A", "clip": )" + clip + "}]}";
}

TEST(AnimationReader, AWrongControllerOrClipNamesTheFileAndThePlace) {
    struct Case {
        std::string controller;
        std::string message;
    };
    // A message is the file, then "at" with a JSON pointer, then the reason. Pointer indices count
    // from 0, so /states/1/name is the name of the second state. A fault at the root, such as the
    // missing "states", has no "at" part.
    const std::string file = "data/Animation/Bad.json: ";
    // Ends in a slash because it is for faults inside the clip. The case where the clip itself has
    // the wrong type spells its place out from `file` instead.
    const std::string inClip = file + "at /states/0/clip/";
    // Each controller has a single fault, so the expected message does not depend on the order in
    // which the reader checks things; keep it so when adding a case. Where two entries clash, the
    // later one is blamed: keys at 0.5 and then 0.25 are reported at keys/1/time, and a repeated
    // name at the second state or parameter that has it.
    const Case cases[] = {
        {"{}", file + "missing \"states\""},
        {R"({"states": []})", file + "at /states: expected at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         file + "at /states/1/name: a state named \"A\" comes earlier"},
        {R"({"states": [{"name": "A"}], "defaultState": "Open"})",
         file + "at /defaultState: no state is named \"Open\""},
        {R"({"states": [{"name": "A", "speed": -1}]})",
         file + "at /states/0/speed: expected a speed of 0 or more"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "Nowhere", "exitTime": 1}]}]})",
         file + "at /states/0/transitions/0/to: no state is named \"Nowhere\""},
        {R"({"states": [{"name": "A"}], "anyState": [{"to": "A"}]})",
         file + "at /anyState/0: a transition needs conditions, an exit time or both"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": 1, "exit": 2}]}]})",
         file + "at /states/0/transitions/0/exit: unknown setting"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A",
                "conditions": [{"parameter": "Go", "value": true}]}]}]})",
         file + "at /states/0/transitions/0/conditions/0/parameter: no parameter is named \"Go\""},
        {R"({"parameters": [{"name": "Go", "type": "flag"}], "states": [{"name": "A"}]})",
         file + "at /parameters/0/type: expected \"trigger\", \"bool\" or \"int\""},
        {R"({"parameters": [{"name": "Go", "type": "bool"}, {"name": "Go", "type": "int"}],
             "states": [{"name": "A"}]})",
         file + "at /parameters/1/name: a parameter named \"Go\" comes earlier"},
        {R"({"parameters": [{"name": "Go", "type": "bool"}], "states": [{"name": "A",
                "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "value": 1}]}]}]})",
         file + "at /states/0/transitions/0/conditions/0/value: expected true or false"},
        {R"({"parameters": [{"name": "Go", "type": "bool"}], "states": [{"name": "A",
                "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "test": ">",
                                                            "value": true}]}]}]})",
         file + "at /states/0/transitions/0/conditions/0/test: expected \"==\" or \"!=\""},
        {R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A",
                "transitions": [{"to": "A", "conditions": [{"parameter": "N", "test": ">=",
                                                            "value": 2}]}]}]})",
         file + "at /states/0/transitions/0/conditions/0/test: expected \"==\", \"!=\", \">\" or "
                "\"<\""},
        {R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A",
                "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "value": true}]}]}]})",
         file + "at /states/0/transitions/0/conditions/0/value: unknown setting"},
        {WithClip("7"), file + "at /states/0/clip: expected a clip's data path or a clip"},
        {WithClip(R"({"length": 0})"), inClip + "length: expected a length in seconds above 0"},
        {WithClip(R"({"length": 1, "curves": [{"target": "Transform", "property": "rotation",
                      "keys": [{"time": 0, "value": 1}]}]})"),
         inClip + "curves/0/property: expected position.x, position.y, position.z, eulerZ, "
                  "scale.x, scale.y or scale.z"},
        {WithClip(R"({"length": 1, "curves": [{"target": "GameObject", "property": "visible",
                      "keys": [{"time": 0, "value": true}]}]})"),
         inClip + "curves/0/property: expected \"active\""},
        {WithClip(R"({"length": 1, "curves": [{"target": "SpriteRender", "property": "color.a",
                      "keys": [{"time": 0, "value": 1}]}]})"),
         inClip + "curves/0/target: unknown component type \"SpriteRender\""},
        {WithClip(R"({"length": 1, "curves": [{"target": "Gauge", "property": "Alpha",
                      "keys": []}]})"),
         inClip + "curves/0/keys: expected at least one key"},
        {WithClip(R"({"length": 1, "curves": [{"target": "Gauge", "property": "Alpha",
                      "keys": [{"time": 0.5, "value": 1}, {"time": 0.25, "value": 0}]}]})"),
         inClip + "curves/0/keys/1/time: expected keys in time order"},
        {WithClip(R"({"length": 0.5, "curves": [{"target": "Gauge", "property": "Alpha",
                      "keys": [{"time": 0.75, "value": 1}]}]})"),
         inClip + "curves/0/keys/0/time: expected a time from 0 to the clip's length, 0.5"},
        {WithClip(R"({"length": 1, "curves": [{"target": "GameObject", "property": "active",
                      "keys": [{"time": 0, "value": 1}]}]})"),
         inClip + "curves/0/keys/0/value: expected true or false"},
        {WithClip(R"({"length": 1, "curves": [{"target": "Gauge", "property": "label",
                      "keys": [{"time": 0, "value": "a"}, {"time": 1, "value": 2}]}]})"),
         inClip + "curves/0/keys/1/value: expected a text"},
        {WithClip(R"({"length": 1, "events": [{"time": 0.5}]})"),
         inClip + "events/0: missing \"method\""},
        {WithClip(R"({"length": 1, "events": [{"time": 0.5, "method": "Hit", "key": 3}]})"),
         inClip + "events/0/key: expected a text"},
    };
    for (const Case& c : cases) {
        // Stage and library are made anew for each case, so a controller read for an earlier case
        // is not held by either of them.
        AnimatorStage stage;
        // Paths given to the stage leave out the "data/" that messages show, and the library is
        // asked for the same path without ".json".
        stage.Write("Animation/Bad.json", c.controller);
        EXPECT_EQ(DataErrorOf([] { engine::AnimationLibrary().Controller("Animation/Bad"); }),
                  c.message)
            << c.controller;
    }
}

TEST(AnimationReader, AFaultInAClipFileNamesThatFile) {
    AnimatorStage stage;
    // Two states, each naming a clip by its data path. "Animation/Missing" is not written anywhere
    // in the test.
    stage.WriteJson("Animation/Bad.json", {{"states",
                                            {{{"name", "A"}, {"clip", "Animation/BadClip"}},
                                             {{"name", "B"}, {"clip", "Animation/Missing"}}}}});
    // The place is counted from the root of the clip file, so it reads /length and not
    // /states/0/clip/length. Both clips are bad at this point, and the one of the first state is
    // the one reported.
    stage.WriteJson("Animation/BadClip.json", {{"length", "long"}});
    EXPECT_EQ(DataErrorOf([] { engine::AnimationLibrary().Controller("Animation/Bad"); }),
              "data/Animation/BadClip.json: at /length: expected a number");

    // With the first clip mended, loading gets as far as the second state's clip. A file that
    // isn't there has no place to point to, so the message is just its name and the reason.
    stage.WriteJson("Animation/BadClip.json", {{"length", 1}});
    EXPECT_EQ(DataErrorOf([] { engine::AnimationLibrary().Controller("Animation/Bad"); }),
              "data/Animation/Missing.json: file not found");
}

TEST(AnimationReader, AnAnimatorWithAWrongControllerFailsTheBuildingOfItsObject) {
    AnimatorStage stage;
    // The error must travel out of Build to the caller instead of leaving an object with a dead
    // animator. Build is given no file name here; the message shows that the stage keeps its
    // controller as Animation/Test.
    EXPECT_EQ(DataErrorOf([&stage] {
                  stage.Build({{"states", json::array()}});
              }),
              "data/Animation/Test.json: at /states: expected at least one state");
}

} // namespace
