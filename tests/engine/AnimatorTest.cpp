/*
 * Checks how an Animator picks its state: parameters and triggers, exit times, transitions from
 * any state, jumps by name, and the fresh start on every activation. A test builds a controller
 * from JSON, then either sets a parameter, which can change the state at once, or steps frames,
 * which let exit times fall due. A frame first takes a transition that is due and then plays its
 * time in the new state, so an exit time reached in one frame shows as a new state in the next.
 * Few states here have a clip; one without counts a second as one full play.
 */
#include "engine/Animator.h"

#include "engine/ObjectBuilder.h"
#include "support/AnimatorStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Animator;
using nlohmann::json;
using support::AnimatorStage;

// From "Idle", in this order: the trigger, the flag, then the number equal to 2, above 2, below
// 0 and unlike 1, its default.
const json kChooser = json::parse(R"({
    "parameters": [
        {"name": "Shoot", "type": "trigger"},
        {"name": "Hide", "type": "bool"},
        {"name": "Line", "type": "int", "default": 1}
    ],
    "states": [
        {"name": "Idle", "transitions": [
            {"to": "Shot", "conditions": [{"parameter": "Shoot"}]},
            {"to": "Hidden", "conditions": [{"parameter": "Hide", "value": true}]},
            {"to": "Two", "conditions": [{"parameter": "Line", "value": 2}]},
            {"to": "Many", "conditions": [{"parameter": "Line", "test": ">", "value": 2}]},
            {"to": "Below", "conditions": [{"parameter": "Line", "test": "<", "value": 0}]},
            {"to": "Other", "conditions": [{"parameter": "Line", "test": "!=", "value": 1}]}
        ]},
        {"name": "Shot"}, {"name": "Hidden"}, {"name": "Two"}, {"name": "Many"},
        {"name": "Below"}, {"name": "Other"}
    ]
})");

TEST(Animator, ParametersAreKeptByNameAndKindAndOthersAreIgnored) {
    AnimatorStage stage;
    Animator& animator = stage.Build(kChooser);
    EXPECT_FALSE(animator.GetBool("Hide"));
    // "Line" starts at the default from the controller, "Hide" has none and starts false.
    EXPECT_EQ(animator.GetInteger("Line"), 1);

    // This also moves the animator to "Hidden" at once. Parameters belong to the animator and not
    // to a state, so their values outlast the change.
    animator.SetBool("Hide", true);
    animator.SetInteger("Line", 7);
    // Names it lacks, or has as another kind.
    animator.SetBool("Line", false);
    // Were kinds not told apart, either this or the ResetTrigger below would turn "Hide" back to
    // false.
    animator.SetInteger("Hide", 0);
    animator.ResetTrigger("Hide");
    animator.SetTrigger("Nothing");
    animator.SetBool("Nothing", true);

    EXPECT_TRUE(animator.GetBool("Hide"));
    EXPECT_EQ(animator.GetInteger("Line"), 7);
    // A name the controller lacks reads as false or 0, and the earlier SetBool has not created it.
    EXPECT_FALSE(animator.GetBool("Nothing"));
    EXPECT_EQ(animator.GetInteger("Nothing"), 0);
    EXPECT_FALSE(animator.GetBool("Shoot"));
}

TEST(Animator, ATransitionGoesAsSoonAsItsConditionHolds) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // Several conditions can hold at once, and then the transition listed first wins. 2 is both
    // equal to 2 and unlike 1, yet goes to "Two"; 5 is above 2 and unlike 1 and goes to "Many"; -3
    // goes to "Below" in the same way. Just 0 gets as far as "Other". Moving "Other" up in
    // kChooser would break these three.
    const Case cases[] = {
        {"trigger set", [](Animator& a) { a.SetTrigger("Shoot"); }, "Shot"},
        {"flag true", [](Animator& a) { a.SetBool("Hide", true); }, "Hidden"},
        {"flag false", [](Animator& a) { a.SetBool("Hide", false); }, "Idle"},
        {"number equal", [](Animator& a) { a.SetInteger("Line", 2); }, "Two"},
        {"number above", [](Animator& a) { a.SetInteger("Line", 5); }, "Many"},
        {"number below", [](Animator& a) { a.SetInteger("Line", -3); }, "Below"},
        {"number unlike", [](Animator& a) { a.SetInteger("Line", 0); }, "Other"},
        {"number at its default", [](Animator& a) { a.SetInteger("Line", 1); }, "Idle"},
        {"trigger named as a flag", [](Animator& a) { a.SetBool("Shoot", true); }, "Idle"},
    };
    for (const Case& c : cases) {
        AnimatorStage stage;
        Animator& animator = stage.Build(kChooser);
        // A frame is played first, so that the change below comes from the setter and not from the
        // animator starting up.
        stage.StepFrame();
        c.set(animator);
        // No frame lies between the setter and this check: the setter itself takes the transition.
        // Code that sets a parameter can read the new state on its next line.
        EXPECT_EQ(animator.CurrentStateName(), c.state) << c.what << ", at once";
        // The states that are reached have no transitions of their own, so more frames must change
        // nothing, and "Idle" must not leave late either.
        stage.StepFrames(2);
        EXPECT_EQ(animator.CurrentStateName(), c.state) << c.what << ", frames later";
        EXPECT_TRUE(animator.IsInState(c.state)) << c.what;
    }
}

// "Shot" goes back to "Idle" when it has played once; only "Idle" answers the trigger.
const json kShooter = json::parse(R"({
    "parameters": [{"name": "Shoot", "type": "trigger"}],
    "states": [
        {"name": "Idle", "transitions": [{"to": "Shot", "conditions": [{"parameter": "Shoot"}]}]},
        {"name": "Shot", "clip": {"length": 0.5}, "transitions": [{"to": "Idle", "exitTime": 1}]}
    ]
})");

TEST(Animator, ATriggerWaitsForATransitionToUseItAndIsSpentByIt) {
    AnimatorStage stage;
    Animator& animator = stage.Build(kShooter);
    animator.SetTrigger("Shoot");
    EXPECT_EQ(animator.CurrentStateName(), "Shot");
    // Plays "Shot", half a second long, exactly to its end. The frames after it take the exit to
    // "Idle", where a trigger that was not used up would fire again.
    stage.Step(0.5);
    stage.StepFrames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "spent by the first shot";

    // From "Idle" this one is spent at once on going to "Shot". The next call finds a state that
    // does not answer the trigger, so that one has to wait.
    animator.SetTrigger("Shoot");
    animator.SetTrigger("Shoot"); // a second shot while the first plays: kept, not doubled
    stage.Step(0.5);
    // Time enough to go back to "Idle" and for the waiting trigger to send it on to "Shot" again.
    stage.StepFrames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Shot") << "the kept trigger sends it again";
    stage.Step(0.5);
    // The waiting trigger was good for one more shot. Had it been counted or left set, the state
    // would be "Shot" here.
    stage.StepFrames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetTrigger("Shoot");
    animator.SetTrigger("Shoot");
    // Takes back the waiting second trigger. The shot already begun plays on to its end, since its
    // own trigger was spent when it started.
    animator.ResetTrigger("Shoot");
    stage.Step(0.5);
    stage.StepFrames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a reset trigger is gone";
}

// "Intro" hands over to the looping "Wait" when it ends; "Wait" lets "Go" lead on only from
// half way through a loop.
const json kExits = json::parse(R"({
    "parameters": [{"name": "Go", "type": "bool"}],
    "states": [
        {"name": "Intro", "clip": {"length": 0.5}, "transitions": [{"to": "Wait", "exitTime": 1}]},
        {"name": "Wait", "clip": {"length": 1, "loop": true}, "transitions": [
            {"to": "Leave", "exitTime": 0.5, "conditions": [{"parameter": "Go", "value": true}]}
        ]},
        {"name": "Leave"}
    ]
})");

TEST(Animator, AnExitTimeHoldsATransitionBackUntilTheStateHasPlayedThatFar) {
    AnimatorStage stage;
    Animator& animator = stage.Build(kExits);
    // 4 * 0.125 is 0.5 seconds, the full length of "Intro", so the normalized time is exactly 1.
    stage.StepFrames(4, 0.125);
    EXPECT_EQ(animator.CurrentStateName(), "Intro");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1) << "the end is seen before the state moves on";
    // This frame moves on first and then spends its whole 0.125 seconds in "Wait", which gives
    // 0.125 of that one-second loop.
    stage.Step(0.125);
    EXPECT_EQ(animator.CurrentStateName(), "Wait");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.125f);

    animator.SetBool("Go", true);
    // From 0.125 three frames lead to 0.125 + 3 * 0.125 = 0.5, just the exit time. It is reached
    // at the end of the third frame, so it takes one more frame to leave.
    stage.StepFrames(3, 0.125);
    EXPECT_EQ(animator.CurrentStateName(), "Wait") << "the condition holds, the time not yet";
    stage.Step(0.125);
    EXPECT_EQ(animator.CurrentStateName(), "Leave");
}

// Any state hides on the flag, or takes a hit on the trigger.
const json kAnyState = json::parse(R"({
    "parameters": [{"name": "hide", "type": "bool"}, {"name": "hit", "type": "trigger"}],
    "states": [
        {"name": "A", "transitions": [{"to": "B", "exitTime": 0.5}]},
        {"name": "B"},
        {"name": "Hidden"},
        {"name": "Hit"}
    ],
    "anyState": [
        {"to": "Hidden", "conditions": [{"parameter": "hide", "value": true}]},
        {"to": "Hit", "conditions": [{"parameter": "hit"}]}
    ]
})");

TEST(Animator, AnyStateTransitionsLeaveEveryStateAndOnlyATriggerReplaysItsTarget) {
    // "A" and, after its exit time, "B".
    const std::vector<std::vector<double>> framesBefore = {{0.25}, {0.5, 0.25}};
    // One frame of 0.25 stays below the exit time of 0.5 and leaves the animator in "A". With two
    // frames the first reaches 0.5 and the second moves on to "B".
    for (const std::vector<double>& frames : framesBefore) {
        AnimatorStage stage;
        Animator& animator = stage.Build(kAnyState);
        for (const double frame : frames) stage.Step(frame);
        // Copied as text, because the animator leaves this state before the messages below are put
        // together.
        const std::string from(animator.CurrentStateName());
        ASSERT_EQ(from, frames.size() == 1 ? "A" : "B");

        animator.SetTrigger("hit");
        EXPECT_EQ(animator.CurrentStateName(), "Hit") << "from " << from;
        // Moves the time off 0, as otherwise the restart checked next could not be seen.
        stage.Step(0.5);
        // The animator is in "Hit" already. A trigger from any state may lead to the state that is
        // playing, which then starts from 0.
        animator.SetTrigger("hit");
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0) << "a second hit plays again";

        // Leaves "Hit", so the rule holds for a state that was itself reached from any state.
        animator.SetBool("hide", true);
        EXPECT_EQ(animator.CurrentStateName(), "Hidden") << "from " << from;
        stage.StepFrames(2, 0.25);
        EXPECT_EQ(animator.CurrentStateName(), "Hidden");
        // The flag stays true and its condition holds on every frame. If it could lead to the
        // current state as a trigger can, "Hidden" would keep starting over and its time would not
        // get to 2 * 0.25 = 0.5.
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f) << "the held flag does not replay it";
    }
}

TEST(Animator, PlayJumpsToAStateByNameAndAnUnknownNameChangesNothing) {
    AnimatorStage stage;
    Animator& animator = stage.Build(kAnyState);
    stage.Step(0.25);
    // Goes there although the "hide" flag is false; no transition or condition is asked. The state
    // starts at 0 whatever the time was in the state before.
    animator.Play("Hidden");
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    // Puts the time at 0.25, so that a restart by the unknown name would show as 0.
    stage.Step(0.25);

    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    // The one warning is for "Nowhere"; the jump to a known state gives none.
    EXPECT_EQ(stage.GetRunner().GetLog().Count(engine::LogType::Warning), 1);
}

// The default state is not the first one listed, and it moves its object along x.
const json kWindowLike = json::parse(R"({
    "parameters": [{"name": "Close", "type": "bool"}, {"name": "Line", "type": "int", "default": 3}],
    "defaultState": "Open",
    "states": [
        {"name": "Closing"},
        {"name": "Open",
         "clip": {"length": 1, "curves": [{"target": "Transform", "property": "position.x",
                                           "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]},
         "transitions": [{"to": "Closing", "conditions": [{"parameter": "Close", "value": true}]}]}
    ]
})");

TEST(Animator, EveryActivationStartsAgainFromTheDefaultStateWithDefaultParameters) {
    // The animator goes inactive in two ways, by its own object or by the parent above it, and
    // both must count as a new activation when undone.
    for (const bool parentGoes : {false, true}) {
        AnimatorStage stage;
        Animator& animator = stage.Build(kWindowLike);
        engine::GameObject& parent = stage.GetRunner().Create("parent");
        stage.Actor().SetParent(&parent, false);
        engine::GameObject& switched = parentGoes ? parent : stage.Actor();
        const auto x = [&stage] { return stage.Actor().GetTransform().LocalPosition().x; };
        EXPECT_EQ(animator.CurrentStateName(), "Open");

        stage.Step(0.5);
        animator.SetInteger("Line", 9);
        // Half a second has been played, so x is 5. It must keep that value through the step that
        // follows.
        switched.SetActive(false);
        stage.Step(1);
        EXPECT_FLOAT_EQ(x(), 5) << "an inactive animator does not play";
        switched.SetActive(true);
        // No frame is stepped after switching on: state, time, pose and parameters must all be set
        // up by the activation itself. Otherwise a reopened window would show its old pose for a
        // moment.
        EXPECT_EQ(animator.CurrentStateName(), "Open");
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
        EXPECT_FLOAT_EQ(x(), 0) << "the first pose is on before the first frame";
        // The default is 3 and not 0, which tells going back to the default apart from merely
        // clearing the value that was set to 9.
        EXPECT_EQ(animator.GetInteger("Line"), 3);

        // "Closing" has no transitions, so nothing but the new activation can bring "Open" back.
        animator.SetBool("Close", true);
        EXPECT_EQ(animator.CurrentStateName(), "Closing");
        switched.SetActive(false);
        switched.SetActive(true);
        EXPECT_EQ(animator.CurrentStateName(), "Open");
        // If the flag outlived the activation, the transition in "Open" would lead straight to
        // "Closing" again.
        EXPECT_FALSE(animator.GetBool("Close"));
    }
}

TEST(Animator, WithoutAControllerItAnswersEmptyAndPlaysNothing) {
    support::TestWorld world;
    engine::GameObject& object = engine::ObjectBuilder(world.GetScene(), "Modul/plain.json")
                                     .Build(json::parse(R"({"name": "plain",
                                         "components": [{"type": "Animator"}]})"));
    Animator& animator = *object.GetComponent<Animator>();
    // Without a controller there are no parameters or states for these names, so the calls are
    // dropped, not kept for later: GetBool still answers false below.
    animator.SetBool("Close", true);
    animator.SetTrigger("Shoot");
    animator.Play("Open");
    world.GetRunner().StepFrames(3);

    EXPECT_FALSE(animator.HasController());
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_FALSE(animator.IsInState(""));
    EXPECT_FALSE(animator.GetBool("Close"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    EXPECT_TRUE(world.GetRunner().GetLog().Faults().empty());
}

TEST(Animator, ACopyPlaysTheSameControllerAtTheSameSpeedFromItsStart) {
    AnimatorStage stage;
    Animator& original = stage.Build(kWindowLike);
    // At half speed one second plays half of the one-second clip, which puts the original at 0.5
    // when it is copied.
    original.SetSpeed(0.5f);
    stage.Step(1);
    engine::GameObject& copy = engine::ObjectBuilder::Copy(stage.Actor(), nullptr);
    const Animator& copied = *copy.GetComponent<Animator>();

    EXPECT_TRUE(copied.HasController());
    // Controller and speed are settings and go along with the copy. State and time are not: the
    // copy begins at 0 in the default state.
    EXPECT_FLOAT_EQ(copied.Speed(), 0.5f);
    EXPECT_EQ(copied.CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(copied.NormalizedTime(), 0);
    // Making the copy has not moved the original from its place.
    EXPECT_FLOAT_EQ(original.NormalizedTime(), 0.5f);
}

} // namespace
