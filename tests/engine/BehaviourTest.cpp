#include "engine/Behaviour.h"

#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using support::Recorder;
using support::SceneRunner;
using Hook = support::Recorder::Hook;
using testing::ElementsAre;
using testing::IsEmpty;

// A behaviour with its object, under a parent, beside an inactive shelf to park it on.
struct Stage {
    SceneRunner runner;
    engine::GameObject& parent = runner.Create("parent");
    engine::GameObject& object = runner.Create("object", &parent);
    engine::GameObject& shelf = runner.Create("shelf");
    Recorder& recorder = runner.Record(object, "r");

    Stage() {
        shelf.SetActive(false);
        runner.GetJournal().Take();
    }
};

TEST(Behaviour, AwakeWaitsUntilItsObjectIsActiveInTheHierarchyAndRunsOnce) {
    struct Case {
        const char* what;
        bool objectActive;
        bool parentActive;
    };
    const Case cases[] = {
        {"object inactive", false, true},
        {"parent inactive", true, false},
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        engine::GameObject& parent = runner.Create("parent");
        engine::GameObject& object = runner.Create("object", &parent);
        object.SetActive(c.objectActive);
        parent.SetActive(c.parentActive);
        runner.Record(object, "r");
        EXPECT_THAT(runner.GetJournal().Take(), IsEmpty()) << c.what;

        object.SetActive(true);
        parent.SetActive(true);
        EXPECT_THAT(runner.GetJournal().Take(), ElementsAre("r.Awake", "r.OnEnable")) << c.what;

        parent.SetActive(false);
        parent.SetActive(true);
        EXPECT_THAT(runner.GetJournal().Take(), ElementsAre("r.OnDisable", "r.OnEnable")) << c.what;
    }
}

// Every way a behaviour can stop running tells it once, and every way back tells it again.
TEST(Behaviour, EveryActivationChangeRunsOnDisableAndOnEnable) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> leave;
        std::function<void(Stage&)> comeBack;
    };
    const Case cases[] = {
        {"object SetActive", [](Stage& s) { s.object.SetActive(false); },
         [](Stage& s) { s.object.SetActive(true); }},
        {"parent SetActive", [](Stage& s) { s.parent.SetActive(false); },
         [](Stage& s) { s.parent.SetActive(true); }},
        {"re-parented under an inactive parent", [](Stage& s) { s.object.SetParent(&s.shelf); },
         [](Stage& s) { s.object.SetParent(&s.parent); }},
        {"SetEnabled", [](Stage& s) { s.recorder.SetEnabled(false); },
         [](Stage& s) { s.recorder.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        Stage stage;
        c.leave(stage);
        EXPECT_THAT(stage.runner.GetJournal().Take(), ElementsAre("r.OnDisable")) << c.what;
        EXPECT_FALSE(stage.recorder.IsActiveAndEnabled()) << c.what;
        stage.runner.StepFrame();
        EXPECT_THAT(stage.runner.GetJournal().Take(), IsEmpty()) << c.what;

        c.comeBack(stage);
        EXPECT_THAT(stage.runner.GetJournal().Take(), ElementsAre("r.OnEnable")) << c.what;
        EXPECT_TRUE(stage.recorder.IsActiveAndEnabled()) << c.what;
    }
}

// A child switched off on its own stays off when its parent comes back, and hears nothing twice.
TEST(Behaviour, AChildInactiveItselfStaysDisabledWhenItsParentComesBack) {
    Stage stage;
    stage.object.SetActive(false);
    stage.parent.SetActive(false);
    stage.parent.SetActive(true);
    EXPECT_THAT(stage.runner.GetJournal().Take(), ElementsAre("r.OnDisable"));
}

TEST(Behaviour, ADisabledBehaviourGetsNoStepsButKeepsItsRoutines) {
    Stage stage;
    stage.recorder.StartCoroutine(stage.recorder.NoteEveryFrame());
    stage.recorder.SetEnabled(false);
    stage.runner.GetJournal().Take();

    stage.runner.StepFrames(2);

    EXPECT_THAT(stage.runner.GetJournal().Take(), ElementsAre("r.Routine", "r.Routine"));
}

// Switched on by an earlier behaviour's Update, a behaviour that never started hears OnEnable at
// once but has its Start, and only then its first Update, on the next frame.
TEST(Behaviour, ABehaviourEnabledDuringUpdateStartsBeforeItsFirstUpdate) {
    SceneRunner runner;
    Recorder& early = runner.Record<support::OrderedRecorder<-10>>(runner.Create("early"), "early");
    Recorder& late = runner.Record<support::OrderedRecorder<10>>(runner.Create("late"), "late");
    late.SetEnabled(false);
    runner.StepFrame();
    early.On(Hook::Update, [&] {
        early.On(Hook::Update, nullptr);
        late.SetEnabled(true);
    });
    runner.GetJournal().Take();

    runner.StepFrame();
    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("early.Update", "late.OnEnable", "early.LateUpdate"));
    runner.StepFrame();
    EXPECT_THAT(runner.GetJournal().Take(), ElementsAre("late.Start", "early.Update", "late.Update",
                                                        "early.LateUpdate", "late.LateUpdate"));
}

// Deactivating the object or a parent ends its routines for good: they do not come back with it.
TEST(Behaviour, DeactivatingStopsRoutinesAndReactivatingDoesNotRestartThem) {
    for (const bool viaParent : {false, true}) {
        Stage stage;
        stage.recorder.StartCoroutine(stage.recorder.NoteEveryFrame());
        stage.runner.StepFrame();
        engine::GameObject& switched = viaParent ? stage.parent : stage.object;

        switched.SetActive(false);
        stage.runner.StepFrame();
        switched.SetActive(true);
        stage.runner.GetJournal().Take();
        stage.runner.StepFrames(2);

        EXPECT_EQ(stage.runner.GetJournal().Count("r.Routine"), 0)
            << (viaParent ? "parent" : "object");
    }
}

// An Awake that adds a component finishes before its own behaviour hears OnEnable: OnEnable
// must be able to rely on everything Awake sets up.
TEST(Behaviour, OnEnableWaitsForItsOwnAwakeToFinish) {
    SceneRunner runner;
    engine::GameObject& object = runner.Create("object");
    object.SetActive(false);
    Recorder& first = runner.Record(object, "first");
    first.On(Hook::Awake, [&] {
        runner.Record(object, "added");
        first.Note("AwakeDone");
    });

    object.SetActive(true);

    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("first.Awake", "added.Awake", "added.OnEnable", "first.AwakeDone",
                            "first.OnEnable"));
}

// Switching another behaviour of the object on or off during an Awake does not reach the
// behaviour whose Awake is still running either.
TEST(Behaviour, SetEnabledDuringAwakeDoesNotEnableTheWakingBehaviourEarly) {
    SceneRunner runner;
    engine::GameObject& object = runner.Create("object");
    object.SetActive(false);
    Recorder& first = runner.Record(object, "first");
    Recorder& second = runner.Record(object, "second");
    first.On(Hook::Awake, [&] {
        second.SetEnabled(false);
        second.SetEnabled(true);
        first.Note("AwakeDone");
    });

    object.SetActive(true);

    const std::vector<std::string> lines = runner.GetJournal().Take();
    const auto at = [&lines](const char* line) {
        return std::find(lines.begin(), lines.end(), line);
    };
    ASSERT_NE(at("first.OnEnable"), lines.end());
    EXPECT_GT(at("first.OnEnable"), at("first.AwakeDone"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first.OnEnable"), 1);
}

} // namespace
