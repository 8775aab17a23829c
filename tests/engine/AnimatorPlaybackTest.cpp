/*
 * Plays clips on a small object tree and checks what they do to it: the values that curves set,
 * the events that components hear, and how fast time runs. Each test hands a controller and an
 * actor to AnimatorStage, steps frames of chosen lengths, then reads the components back. Most
 * frame lengths are binary fractions such as 0.25 and 0.125, which add up exactly; the tests that
 * use sixtieths and the like do so to check that rounding in the sum loses nothing.
 */
#include "engine/Animator.h"

#include "engine/SpriteRenderer.h"
#include "support/AnimatorStage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Animator;
using nlohmann::json;
using support::AnimatorStage;
using support::EventLog;
using support::Gauge;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// One second keyed on the object, a child and a grandchild, through every kind of target.
const json kPosing = json::parse(R"({
    "length": 1,
    "curves": [
        {"target": "Transform", "property": "position.x",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]},
        {"target": "Transform", "property": "position.y", "keys": [{"time": 0, "value": 4}]},
        {"target": "Transform", "property": "position.z",
         "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0}, {"time": 0.5, "value": 5}]},
        {"target": "Transform", "property": "scale.y",
         "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 3}, {"time": 1, "value": 2}]},
        {"path": "body", "target": "Transform", "property": "eulerZ",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"path": "body", "target": "SpriteRenderer", "property": "color.a",
         "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "body", "target": "SpriteRenderer", "property": "sprite",
         "keys": [{"time": 0, "value": "closed"}, {"time": 0.5, "value": "open"}]},
        {"path": "body/glow", "target": "GameObject", "property": "active",
         "keys": [{"time": 0, "value": false}, {"time": 0.75, "value": true}]},
        {"target": "Gauge", "property": "Alpha",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"target": "Gauge", "property": "label",
         "keys": [{"time": 0, "value": "a"}, {"time": 0.5, "value": "b"}]}
    ]
})");

// The tree has everything the curves above aim at: the actor with its Gauge, "body" with a
// SpriteRenderer, and "body/glow". A curve without a path works on the actor itself. The names
// here and the paths there must change together.
const json kPosedActor = json::parse(R"({
    "name": "actor",
    "components": [{"type": "Gauge"}],
    "children": [{"name": "body", "components": [{"type": "SpriteRenderer"}],
                  "children": [{"name": "glow"}]}]
})");

TEST(AnimatorPlayback, CurvesPoseTransformsColoursActiveFlagsSpritesAndNamedProperties) {
    // One row is the full expected pose at `time`, in seconds from the start of the clip.
    struct Pose {
        double time;
        float x, y, z, scaleY, eulerZ, alpha;
        const char* sprite;
        bool glowActive;
        float gauge;
        const char* label;
    };
    // Numbers run in a straight line between keys: at 0.25, x is 10 * 0.25 = 2.5 and scale.y is
    // half way from 1 to 3, so 2; at 0.75 scale.y is half way from 3 to 2, so 2.5. Flags, sprites
    // and texts keep the earlier key until the next one is reached, so the sprite is still
    // "closed" at 0.25 and "open" at 0.5. Of two keys at the same time the later one counts from
    // that time on.
    const Pose poses[] = {
        {0, 0, 4, 0, 1, 0, 1, "closed", false, 0, "a"},
        {0.25, 2.5f, 4, 0, 2, 22.5f, 0.75f, "closed", false, 0.25f, "a"},
        {0.5, 5, 4, 5, 3, 45, 0.5f, "open", false, 0.5f, "b"}, // z jumps here
        {0.75, 7.5f, 4, 5, 2.5f, 67.5f, 0.25f, "open", true, 0.75f, "b"},
        {1, 10, 4, 5, 2, 90, 0, "open", true, 1, "b"},
        {3, 10, 4, 5, 2, 90, 0, "open", true, 1, "b"}, // a single play holds its last pose
    };
    AnimatorStage stage;
    stage.Build(AnimatorStage::OneState(kPosing), kPosedActor);
    engine::GameObject& actor = stage.Actor();
    engine::GameObject& body = *actor.Find("body");
    const auto& renderer = *body.GetComponent<engine::SpriteRenderer>();
    const auto& gauge = *actor.GetComponent<Gauge>();

    double played = 0;
    for (const Pose& pose : poses) {
        // Row times are absolute while Step takes a length, hence the difference. The row at 0
        // takes no step at all, so it checks that Build alone has already put the first pose on.
        // The last row goes 2 seconds in one frame, well past the end of the clip.
        if (pose.time > played) stage.Step(pose.time - played);
        played = pose.time;
        EXPECT_FLOAT_EQ(actor.GetTransform().LocalPosition().x, pose.x) << pose.time;
        EXPECT_FLOAT_EQ(actor.GetTransform().LocalPosition().y, pose.y) << pose.time;
        EXPECT_FLOAT_EQ(actor.GetTransform().LocalPosition().z, pose.z) << pose.time;
        EXPECT_FLOAT_EQ(actor.GetTransform().LocalScale().y, pose.scaleY) << pose.time;
        // scale.y has a curve and scale.x has none, so writing one part of the scale must keep the
        // others.
        EXPECT_FLOAT_EQ(actor.GetTransform().LocalScale().x, 1) << "unkeyed, untouched";
        EXPECT_FLOAT_EQ(body.GetTransform().LocalEulerZ(), pose.eulerZ) << pose.time;
        EXPECT_FLOAT_EQ(renderer.color.a, pose.alpha) << pose.time;
        EXPECT_EQ(renderer.SpriteName(), pose.sprite) << pose.time;
        EXPECT_EQ(actor.Find("body/glow")->ActiveSelf(), pose.glowActive) << pose.time;
        EXPECT_FLOAT_EQ(gauge.alpha, pose.gauge) << pose.time;
        EXPECT_EQ(gauge.label, pose.label) << pose.time;
    }
    // Every curve has found its target, so nothing may have been reported.
    EXPECT_TRUE(stage.GetRunner().GetLog().Faults().empty());
}

TEST(AnimatorPlayback, APropertyItsTargetLacksIsLeftAloneWithOneWarning) {
    // Three curves fail in three ways: no child at the path, no such component, no such property
    // on a component that is there. The fourth is good and comes last, so it also shows that the
    // failed ones do not stop those after them.
    const json clip = json::parse(R"({
        "length": 1,
        "curves": [
            {"path": "nobody", "target": "Transform", "property": "position.x",
             "keys": [{"time": 0, "value": 1}]},
            {"target": "SpriteRenderer", "property": "color.a", "keys": [{"time": 0, "value": 0}]},
            {"target": "Gauge", "property": "Beta", "keys": [{"time": 0, "value": 0.5}]},
            {"target": "Gauge", "property": "Alpha", "keys": [{"time": 0, "value": 0.5}]}
        ]
    })");
    AnimatorStage stage;
    stage.Build(AnimatorStage::OneState(clip),
                json::parse(R"({"name": "actor", "components": [{"type": "Gauge"}]})"));
    // Several frames, because a warning given again on each frame would push the count below past
    // 3.
    stage.StepFrames(5);

    // A single key gives the same value at every time, so the number of frames does not matter
    // here.
    EXPECT_FLOAT_EQ(stage.Actor().GetComponent<Gauge>()->alpha, 0.5f);
    const std::vector<std::string> warnings =
        stage.GetRunner().GetLog().Messages(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    // The warnings come in the order of the curves. Each one has to name the target and the
    // property, and the path where there is one, so that a designer can find the curve.
    EXPECT_THAT(warnings[0], HasSubstr("\"nobody\" Transform \"position.x\""));
    EXPECT_THAT(warnings[0], HasSubstr("Animation/Test"));
    EXPECT_THAT(warnings[1], HasSubstr("SpriteRenderer \"color.a\""));
    EXPECT_THAT(warnings[2], HasSubstr("Gauge \"Beta\""));
}

// Two receivers on the object: the first takes only "AniEvent", the second "Begin" and "End".
TEST(AnimatorPlayback, AnEventGoesToTheFirstBehaviourThatTakesItWithItsKey) {
    // The events are listed out of time order on purpose: "End" at 1 stands before "Begin" at 0,
    // yet "Begin" must be heard first.
    const json clip = json::parse(R"({
        "length": 1,
        "events": [
            {"time": 1, "method": "End"},
            {"time": 0, "method": "Begin"},
            {"time": 0.25, "method": "Stray"},
            {"time": 0.5, "method": "AniEvent", "key": "showEnd"}
        ]
    })");
    AnimatorStage stage;
    stage.Build(AnimatorStage::OneState(clip), json::parse(R"({"name": "actor",
                    "components": [{"type": "EventLog"}, {"type": "EventLog"}]})"));
    const std::vector<EventLog*> logs = stage.Actor().GetComponentsInChildren<EventLog>(true);
    // Set after Build and before the first frame. This is early enough even for the event at time
    // 0, because building the object does not send it; the first step does.
    logs[0]->takes = {"AniEvent"};
    logs[1]->takes = {"Begin", "End"};
    stage.StepFrames(90);

    // The log joins a key to the method's name with a colon; an event without a key is noted by
    // its name alone.
    EXPECT_THAT(logs[0]->heard, ElementsAre("AniEvent:showEnd"));
    EXPECT_THAT(logs[1]->heard, ElementsAre("Begin", "End"));
    const std::vector<std::string> warnings =
        stage.GetRunner().GetLog().Messages(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "the stray event warns once";
    EXPECT_THAT(warnings[0], HasSubstr("\"Stray\""));
}

// Events at the start, the middle and the end of a one-second clip.
json ClipWithEvents(bool loop) {
    return {{"length", 1},
            {"loop", loop},
            {"events",
             {{{"time", 0}, {"method", "a"}},
              {{"time", 0.5}, {"method", "b"}},
              {{"time", 1}, {"method", "c"}}}}};
}

TEST(AnimatorPlayback, EventsFireOnceEachTimePlayPassesThemHoweverLongTheFrames) {
    struct Case {
        const char* what;
        bool loop;
        std::vector<double> frames;
        std::vector<std::string> heard;
    };
    // 150 frames of a sixtieth make 2.5 seconds, which is just where the last "b" lies. The sum
    // may be off by a rounding error, and that event must be heard all the same.
    const std::vector<double> sixtiethsFor2_5s(150, 1.0 / 60);
    // In 2.5 seconds a loop passes a at 0, b at 0.5, c and a at 1, b at 1.5, c and a at 2 and b at
    // 2.5, eight events in all. Where one round meets the next, the end event comes before the
    // start event. An event that lies on the border of two frames belongs to the earlier one and
    // is not sent again. A single play sends "c" once, however long it goes on after its end.
    const Case cases[] = {
        {"looping, short frames", true, sixtiethsFor2_5s, {"a", "b", "c", "a", "b", "c", "a", "b"}},
        {"looping, one long frame", true, {2.5}, {"a", "b", "c", "a", "b", "c", "a", "b"}},
        {"looping, frames ending on the events", true, {0.5, 0.5, 0.5}, {"a", "b", "c", "a", "b"}},
        {"single play, short frames", false, sixtiethsFor2_5s, {"a", "b", "c"}},
        {"single play, one long frame and more", false, {5, 1, 1}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        AnimatorStage stage;
        stage.Build(AnimatorStage::OneState(ClipWithEvents(c.loop)),
                    json::parse(R"({"name": "actor", "components": [{"type": "EventLog"}]})"));
        for (const double frame : c.frames) stage.Step(frame);
        EXPECT_THAT(stage.Actor().GetComponent<EventLog>()->heard, ElementsAreArray(c.heard))
            << c.what;
    }
}

TEST(AnimatorPlayback, AnEventThatSwitchesTheObjectOffEndsTheFramesEventsAndTheRestartReplays) {
    AnimatorStage stage;
    stage.Build(AnimatorStage::OneState(ClipWithEvents(true)),
                json::parse(R"({"name": "actor", "components": [{"type": "EventLog"}]})"));
    EventLog& log = *stage.Actor().GetComponent<EventLog>();
    // Runs in the middle of Step, while the animator is still working through the events of that
    // frame.
    log.onEvent = [&stage](const std::string& heardAs) {
        if (heardAs == "b") stage.Actor().SetActive(false);
    };
    // This frame is long enough for eight events, as the looping cases above show. Switching the
    // actor off at the second must drop the other six.
    stage.Step(2.5);
    EXPECT_THAT(log.heard, ElementsAre("a", "b"));

    // Switching on starts the clip from 0, so "a" is heard again and nothing is left over from the
    // frame that was cut short. The step of 0.25 stays below 0.5, where "b" would switch the actor
    // off once more.
    stage.Actor().SetActive(true);
    stage.Step(0.25);
    EXPECT_THAT(log.heard, ElementsAre("a", "b", "a"));
}

TEST(AnimatorPlayback, FramesThatAddUpToTheClipsLengthReachItsEndOnTheirLastFrame) {
    // A flag turned off, an event and an exit, all at the end of one second.
    const json controller = json::parse(R"({"states": [
        {"name": "Play", "transitions": [{"to": "After", "exitTime": 1}],
         "clip": {"length": 1, "events": [{"time": 1, "method": "end"}],
                  "curves": [{"path": "flag", "target": "GameObject", "property": "active",
                              "keys": [{"time": 0, "value": true}, {"time": 1, "value": false}]}]}},
        {"name": "After"}
    ]})");
    // `frames` is chosen so that frames / framesPerSecond * speed is 1, the length of the clip:
    // 145 / 50 = 2.9 seconds, times 1 / 2.9, is 1. Eighths add up exactly and serve as the plain
    // case beside the rounded ones.
    struct Case {
        int framesPerSecond;
        float speed;
        int frames;
    };
    // In float, steps of a 25th of a second fall a hair short of 1 and of a 60th a hair over;
    // a speed of one over a time, as a loading icon is given, can leave the sum short further.
    const Case cases[] = {{25, 1, 25}, {60, 1, 60}, {8, 1, 8}, {50, 1 / 2.9f, 145}};
    for (const Case& c : cases) {
        AnimatorStage stage;
        Animator& animator = stage.Build(controller, json::parse(R"({"name": "actor",
            "components": [{"type": "EventLog"}], "children": [{"name": "flag"}]})"));
        // Set before the first frame, so that no time has been played at the default speed.
        animator.SetSpeed(c.speed);
        stage.StepFrames(c.frames, 1.0 / c.framesPerSecond);

        const std::string what = std::to_string(c.frames) + " frames at " +
                                 std::to_string(c.framesPerSecond) + " a second";
        // The exit at 1 is due now but is taken by the next frame. That leaves one frame in which
        // the last pose and the end event belong to "Play".
        EXPECT_EQ(animator.CurrentStateName(), "Play") << what;
        // At least 1 and not equal to 1, since the sum may come out slightly above it.
        EXPECT_GE(animator.NormalizedTime(), 1) << what;
        EXPECT_FALSE(stage.Actor().Find("flag")->ActiveSelf()) << what;
        EXPECT_THAT(stage.Actor().GetComponent<EventLog>()->heard, ElementsAre("end")) << what;
        stage.StepFrame();
        EXPECT_EQ(animator.CurrentStateName(), "After") << what;
    }
}

// A one-second state whose clip moves the object ten units along x.
json Mover(float stateSpeed) {
    // Over the one second x is ten times the normalized time, so a test can check the clock and
    // the pose against each other.
    const json clip = json::parse(R"({"length": 1, "curves": [{"target": "Transform",
        "property": "position.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]})");
    return {{"states", {{{"name", "Move"}, {"clip", clip}, {"speed", stateSpeed}}}}};
}

TEST(AnimatorPlayback, TheAnimatorsAndTheStatesSpeedsScaleItsTime) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        float normalizedAfterHalfASecond;
    };
    // Four frames of 0.125 make half a second, and the result is 0.5 * animatorSpeed * stateSpeed:
    // with 0.5 and 2 that is 0.5 again. A negative animator speed does not play backwards; the
    // time stays at 0.
    const Case cases[] = {
        {1, 1, 0.5f}, {2, 1, 1}, {0, 1, 0}, {1, 2, 1}, {0.5f, 2, 0.5f}, {-1, 1, 0},
    };
    for (const Case& c : cases) {
        AnimatorStage stage;
        Animator& animator = stage.Build(Mover(c.stateSpeed));
        animator.SetSpeed(c.animatorSpeed);
        stage.StepFrames(4, 0.125);
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), c.normalizedAfterHalfASecond)
            << c.animatorSpeed << " x " << c.stateSpeed;
        // The clip plays once and holds its last pose, so x cannot go above 10 even where the
        // normalized time would.
        EXPECT_FLOAT_EQ(stage.Actor().GetTransform().LocalPosition().x,
                        10 * std::min(c.normalizedAfterHalfASecond, 1.0f));
    }
}

TEST(AnimatorPlayback, APausedAnimatorResumesWhereItStopped) {
    AnimatorStage stage;
    Animator& animator = stage.Build(Mover(1));
    stage.Step(0.25);
    animator.SetSpeed(0);
    // At speed 0 a whole run of frames must add nothing, neither to the time nor to the pose.
    stage.StepFrames(60);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(stage.Actor().GetTransform().LocalPosition().x, 2.5f);
    animator.SetSpeed(1);
    // Goes on from 0.25 to 0.5. Had the pause lost the place, this would read 0.25; had it counted
    // the paused frames, far more.
    stage.Step(0.25);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
}

} // namespace
