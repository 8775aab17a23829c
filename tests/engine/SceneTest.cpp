#include "engine/Scene.h"

#include "engine/Error.h"
#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using support::OrderedRecorder;
using support::Recorder;
using support::SceneRunner;
using Hook = support::Recorder::Hook;
using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

engine::Routine NoteFrameAndEndOfFrame(Recorder* host) {
    for (;;) {
        co_await engine::NextFrame{};
        host->Note("Routine");
        co_await engine::WaitEndOfFrame{};
        host->Note("EndOfFrame");
    }
}

// One frame, every pass in its place: what LateUpdate destroys goes only after the routines'
// end-of-frame steps.
TEST(Scene, AFrameRunsStartUpdateRoutinesLateUpdateEndOfFrameThenDestruction) {
    SceneRunner runner;
    Recorder& a = runner.Record(runner.Create("a"), "a");
    Recorder& b = runner.Record(runner.Create("b"), "b");
    a.StartCoroutine(NoteFrameAndEndOfFrame(&a));
    a.On(Hook::LateUpdate, [&] { runner.GetScene().Destroy(b.GetGameObject()); });
    runner.GetJournal().Take();

    runner.StepFrame();

    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.Routine",
                            "a.LateUpdate", "a.EndOfFrame", "b.OnDisable", "b.OnDestroy"));
    EXPECT_EQ(runner.GetScene().Find("b"), nullptr);
}

// Lower orders run first in every pass, routine steps included; equal orders keep the order the
// behaviours were made in, also when a lower order is made after them.
TEST(Scene, EveryPassRunsByExecutionOrderThenCreationOrder) {
    SceneRunner runner;
    std::vector<Recorder*> made = {
        &runner.Record(runner.Create("x"), "first0"),
        &runner.Record<OrderedRecorder<5>>(runner.Create("y"), "late5"),
        &runner.Record(runner.Create("z"), "second0"),
        &runner.Record<OrderedRecorder<-3>>(runner.Create("w"), "early-3"),
    };
    for (Recorder* recorder : made) recorder->StartCoroutine(NoteFrameAndEndOfFrame(recorder));
    runner.GetJournal().Take();

    runner.StepFrame();

    const Lines order = {"early-3", "first0", "second0", "late5"};
    Lines expected;
    for (const char* pass : {"Start", "Update", "Routine", "LateUpdate", "EndOfFrame"}) {
        for (const std::string& name : order) expected.push_back(name + "." + pass);
    }
    EXPECT_EQ(runner.GetJournal().Take(), expected);
}

TEST(Scene, ABehaviourMadeDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    SceneRunner runner;
    Recorder& maker = runner.Record<OrderedRecorder<10>>(runner.Create("maker"), "maker");
    runner.StepFrame();
    maker.On(Hook::Update, [&] {
        maker.On(Hook::Update, nullptr);
        // Order -10: it would run before the maker if it joined the passes at once.
        runner.Record<OrderedRecorder<-10>>(runner.Create("made"), "made");
    });
    runner.GetJournal().Take();

    runner.StepFrame();
    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("maker.Update", "made.Awake", "made.OnEnable", "maker.LateUpdate"));

    runner.StepFrame();
    EXPECT_THAT(runner.GetJournal().Take(), ElementsAre("made.Start", "made.Update", "maker.Update",
                                                        "made.LateUpdate", "maker.LateUpdate"));
}

// A destroyed object and its children stop at once: nothing more of theirs runs that frame,
// not even a routine; their OnDisable and OnDestroy come at the end of the frame.
TEST(Scene, DestroyStopsTheObjectAndItsChildrenAtOnce) {
    SceneRunner runner;
    Recorder& killer = runner.Record<OrderedRecorder<-1>>(runner.Create("killer"), "killer");
    engine::GameObject& parent = runner.Create("parent");
    Recorder& p = runner.Record(parent, "p");
    Recorder& c = runner.Record(runner.Create("child", &parent), "c");
    p.StartCoroutine(NoteFrameAndEndOfFrame(&p));
    c.StartCoroutine(c.NoteEveryFrame());
    runner.StepFrame();
    killer.On(Hook::Update, [&] { runner.GetScene().Destroy(parent); });
    runner.GetJournal().Take();

    runner.StepFrame();

    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("killer.Update", "killer.LateUpdate", "p.OnDisable", "p.OnDestroy",
                            "c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(runner.GetScene().Find("parent"), nullptr);
    EXPECT_EQ(runner.GetScene().BehaviourCount(), 1u);
}

// Until it goes, every object of a destroyed subtree says it is destroyed, so code holding a
// child (a bullet's target point, say) can tell it must let go.
TEST(Scene, EveryObjectOfADestroyedSubtreeReportsDestroyed) {
    SceneRunner runner;
    engine::GameObject& parent = runner.Create("parent");
    engine::GameObject& child = runner.Create("child", &parent);
    engine::GameObject& grandchild = runner.Create("grandchild", &child);

    runner.GetScene().Destroy(parent);

    EXPECT_TRUE(parent.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(grandchild.IsDestroyed());
}

// A routine that destroys its own object also ends the routines beside it on that object.
TEST(Scene, ARoutineThatDestroysItsObjectStopsTheOtherRoutinesThereAtOnce) {
    SceneRunner runner;
    Recorder& host = runner.Record(runner.Create("host"), "host");
    host.StartCoroutine([](Recorder* self) -> engine::Routine {
        co_await engine::NextFrame{};
        self->Note("destroying");
        self->GetGameObject().GetScene().Destroy(self->GetGameObject());
        co_await engine::NextFrame{};
        self->Note("after");
    }(&host));
    host.StartCoroutine(host.NoteEveryFrame());
    runner.GetJournal().Take();

    runner.StepFrame();

    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("host.Start", "host.Update", "host.destroying", "host.OnDisable",
                            "host.OnDestroy"));
}

// Both orders of destroying a parent and its child in one frame; run under ASan, where a
// second removal of the child would be a use after free.
TEST(Scene, DestroyingAParentAndItsChildInOneFrameRemovesEachOnce) {
    for (const bool childFirst : {true, false}) {
        SceneRunner runner;
        engine::GameObject& parent = runner.Create("parent");
        engine::GameObject& child = runner.Create("child", &parent);
        runner.Record(parent, "p");
        runner.Record(child, "c");
        runner.GetJournal().Take();

        if (childFirst) runner.GetScene().Destroy(child);
        runner.GetScene().Destroy(parent);
        if (!childFirst) runner.GetScene().Destroy(child);
        runner.StepFrame();

        EXPECT_THAT(runner.GetJournal().Take(),
                    ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"))
            << (childFirst ? "child first" : "parent first");
        EXPECT_EQ(runner.GetScene().RootCount(), 0u);
        EXPECT_EQ(runner.GetScene().BehaviourCount(), 0u);
    }
}

TEST(Scene, AnOnDestroyThatDestroysAnotherObjectRemovesItInTheSameSweep) {
    SceneRunner runner;
    Recorder& first = runner.Record(runner.Create("first"), "first");
    Recorder& second = runner.Record(runner.Create("second"), "second");
    first.On(Hook::OnDestroy, [&] { runner.GetScene().Destroy(second.GetGameObject()); });
    runner.StepFrame();
    runner.GetJournal().Take();

    runner.GetScene().Destroy(first.GetGameObject());
    runner.StepFrame();

    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("second.Update", "second.LateUpdate", "first.OnDisable",
                            "first.OnDestroy", "second.OnDisable", "second.OnDestroy"));
    EXPECT_EQ(runner.GetScene().RootCount(), 0u);
}

// A behaviour added to an object while it is being removed goes with it, instead of staying in
// the frame passes with its object freed under it (ASan catches the next frame's Update).
TEST(Scene, AComponentAddedWhileItsObjectIsRemovedGoesWithIt) {
    SceneRunner runner;
    engine::GameObject& doomed = runner.Create("doomed");
    Recorder& recorder = runner.Record(doomed, "doomed");
    recorder.On(Hook::OnDisable, [&] { runner.Record(doomed, "late"); });
    runner.GetScene().Destroy(doomed);

    runner.StepFrames(2);

    EXPECT_EQ(runner.GetScene().BehaviourCount(), 0u);
    EXPECT_EQ(runner.GetJournal().Count("late.Update"), 0);
}

// Inside a construction scope nothing wakes, whatever order the copy is put together in; when
// it ends, Awake finds the whole copy in place, even a child made after the component was added.
TEST(Scene, AConstructionScopeWakesObjectsOnlyWhenTheWholeTreeIsInPlace) {
    SceneRunner runner;
    engine::GameObject* foundInAwake = nullptr;
    {
        engine::Scene::ConstructionScope scope(runner.GetScene());
        engine::GameObject& root = runner.Create("copy");
        Recorder& recorder = runner.Record(root, "root");
        recorder.On(Hook::Awake, [&] { foundInAwake = root.Find("body/gun"); });
        engine::GameObject& gun = runner.Create("gun");
        runner.Record(gun, "gun");
        engine::GameObject& body = runner.Create("body", &root);
        gun.SetParent(&body, false);
        EXPECT_THAT(runner.GetJournal().Lines(), IsEmpty());
        scope.Finish();
    }

    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("root.Awake", "root.OnEnable", "gun.Awake", "gun.OnEnable"));
    ASSERT_NE(foundInAwake, nullptr);
    EXPECT_EQ(foundInAwake->Name(), "gun");
}

// A template's list of components adds them one after another: each wakes once, in the order of
// the objects, however the adding went back and forth between them.
TEST(Scene, EveryBehaviourOfAConstructionScopeWakesOnceInTheOrderOfItsObject) {
    SceneRunner runner;
    {
        engine::Scene::ConstructionScope scope(runner.GetScene());
        engine::GameObject& first = runner.Create("first");
        engine::GameObject& second = runner.Create("second");
        runner.Record(first, "a");
        runner.Record(first, "b");
        runner.Record(second, "c");
        runner.Record(first, "d");
        scope.Finish();
    }
    EXPECT_THAT(runner.GetJournal().Take(),
                ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "d.Awake",
                            "d.OnEnable", "c.Awake", "c.OnEnable"));
}

TEST(Scene, AnObjectLeftInactiveInAConstructionScopeDoesNotWake) {
    SceneRunner runner;
    engine::GameObject* object = nullptr;
    {
        engine::Scene::ConstructionScope scope(runner.GetScene());
        object = &runner.Create("template");
        runner.Record(*object, "t");
        object->SetActive(false);
        scope.Finish();
    }
    EXPECT_THAT(runner.GetJournal().Take(), IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(runner.GetJournal().Take(), ElementsAre("t.Awake", "t.OnEnable"));
}

// Whatever a hook throws stays in the scene: the behaviours after it in the pass still run, the
// frame goes on to its end, and a behaviour that throws every frame is reported once.
TEST(Scene, AnUpdateThatThrowsEveryFrameIsReportedOnceAndTheFrameGoesOn) {
    SceneRunner runner;
    runner.Record<OrderedRecorder<-1>>(runner.Create("before"), "before");
    Recorder& broken = runner.Record(runner.Create("broken"), "broken");
    Recorder& after = runner.Record<OrderedRecorder<1>>(runner.Create("after"), "after");
    broken.On(Hook::Update, [] { throw engine::Error("the lane is gone"); });
    after.StartCoroutine(NoteFrameAndEndOfFrame(&after));
    runner.StepFrame();
    runner.GetJournal().Take();

    for (int frame = 0; frame < 3; ++frame) {
        runner.StepFrame();
        EXPECT_THAT(runner.GetJournal().Take(),
                    ElementsAre("before.Update", "broken.Update", "after.Update", "after.Routine",
                                "before.LateUpdate", "broken.LateUpdate", "after.LateUpdate",
                                "after.EndOfFrame"))
            << "frame " << frame;
    }
    ASSERT_EQ(runner.GetLog().Lines().size(), 1u);
    EXPECT_THAT(runner.GetLog().Messages(engine::LogType::Exception),
                ElementsAre("Update of 'broken': the lane is gone"));
}

// A Start that threw counts as done, so it is not tried again, and the half-started behaviour
// gets no steps; a LateUpdate that throws leaves its Update running.
TEST(Scene, AStartOrLateUpdateThatThrowsIsReportedOnceAndTheOthersRunEveryFrame) {
    struct Case {
        Hook hook;
        const char* report;
        int brokenSteps;
    };
    const Case cases[] = {
        {Hook::Start, "Start of 'broken': the lane is gone", 0},
        {Hook::LateUpdate, "LateUpdate of 'broken': the lane is gone", 3},
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        runner.Record<OrderedRecorder<-1>>(runner.Create("before"), "before");
        Recorder& broken = runner.Record(runner.Create("broken"), "broken");
        runner.Record<OrderedRecorder<1>>(runner.Create("after"), "after");
        broken.On(c.hook, [] { throw std::runtime_error("the lane is gone"); });

        runner.StepFrames(3);

        const support::Journal& journal = runner.GetJournal();
        for (const char* name : {"before", "after"}) {
            EXPECT_EQ(journal.Count(std::string(name) + ".Update"), 3) << c.report;
            EXPECT_EQ(journal.Count(std::string(name) + ".LateUpdate"), 3) << c.report;
        }
        EXPECT_EQ(journal.Count("broken.Start"), 1) << c.report;
        EXPECT_EQ(journal.Count("broken.Update"), c.brokenSteps) << c.report;
        EXPECT_EQ(journal.Count("broken.LateUpdate"), c.brokenSteps) << c.report;
        EXPECT_THAT(runner.GetLog().Faults(), ElementsAre(c.report));
    }
}

// What is remembered is each behaviour's own: two objects of one name both say so, as does one
// made after the first is gone, and so does a second hook of the same behaviour.
TEST(Scene, AFaultIsReportedOncePerBehaviourAndHook) {
    SceneRunner runner;
    const auto makeBroken = [&runner] {
        Recorder& made = runner.Record(runner.Create("enemy"), "enemy");
        made.On(Hook::Update, [] { throw engine::Error("no lane"); });
        return &made;
    };
    Recorder* first = makeBroken();
    makeBroken()->On(Hook::LateUpdate, [] { throw engine::Error("no wall"); });
    runner.StepFrames(2);
    runner.GetScene().Destroy(first->GetGameObject());
    runner.StepFrame();
    makeBroken();
    runner.StepFrames(2);

    EXPECT_THAT(runner.GetLog().Faults(),
                ElementsAre("Update of 'enemy': no lane", "Update of 'enemy': no lane",
                            "LateUpdate of 'enemy': no wall", "Update of 'enemy': no lane"));
}

// Activation runs every hook of the subtree whatever one of them throws, and whoever switched
// the object on or off hears nothing of it. A behaviour whose Awake threw is never enabled, yet
// it is told it goes.
TEST(Scene, AHookThatThrowsAsAnObjectComesOrGoesLeavesTheOthersInStep) {
    struct Case {
        Hook hook;
        const char* report;
        Lines brokenHeard;
    };
    const Case cases[] = {
        {Hook::Awake, "Awake of 'broken': no data", {"broken.Awake", "broken.OnDestroy"}},
        {Hook::OnEnable,
         "OnEnable of 'broken': no data",
         {"broken.Awake", "broken.OnEnable", "broken.Start", "broken.Update", "broken.LateUpdate",
          "broken.OnDisable", "broken.OnDestroy"}},
        {Hook::OnDisable,
         "OnDisable of 'broken': no data",
         {"broken.Awake", "broken.OnEnable", "broken.Start", "broken.Update", "broken.LateUpdate",
          "broken.OnDisable", "broken.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        engine::GameObject& parent = runner.Create("parent");
        parent.SetActive(false);
        Recorder& broken = runner.Record(runner.Create("broken", &parent), "broken");
        runner.Record(runner.Create("sound", &parent), "sound");
        broken.On(c.hook, [] { throw engine::Error("no data"); });

        parent.SetActive(true);
        runner.StepFrame();
        parent.SetActive(false);
        runner.GetScene().Destroy(parent);
        runner.StepFrame();

        Lines brokenHeard;
        Lines soundHeard;
        for (const std::string& line : runner.GetJournal().Lines()) {
            (line.starts_with("broken.") ? brokenHeard : soundHeard).push_back(line);
        }
        EXPECT_EQ(brokenHeard, c.brokenHeard) << c.report;
        EXPECT_THAT(soundHeard,
                    ElementsAre("sound.Awake", "sound.OnEnable", "sound.Start", "sound.Update",
                                "sound.LateUpdate", "sound.OnDisable", "sound.OnDestroy"))
            << c.report;
        EXPECT_THAT(runner.GetLog().Faults(), ElementsAre(c.report));
        EXPECT_EQ(runner.GetScene().BehaviourCount(), 0u) << c.report;
    }
}

// An OnDestroy that throws still lets its object go, and the rest of the sweep with it.
TEST(Scene, AnOnDestroyThatThrowsStillRemovesEveryObjectOfTheSweep) {
    SceneRunner runner;
    Recorder& broken = runner.Record(runner.Create("broken"), "broken");
    Recorder& other = runner.Record(runner.Create("other"), "other");
    broken.On(Hook::OnDestroy, [] { throw engine::Error("already gone"); });
    runner.GetScene().Destroy(broken.GetGameObject());
    runner.GetScene().Destroy(other.GetGameObject());

    runner.StepFrame();

    EXPECT_EQ(runner.GetScene().RootCount(), 0u);
    EXPECT_EQ(runner.GetScene().BehaviourCount(), 0u);
    EXPECT_THAT(runner.GetLog().Faults(), ElementsAre("OnDestroy of 'broken': already gone"));
}

} // namespace
