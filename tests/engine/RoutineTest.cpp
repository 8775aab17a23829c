#include "engine/Routine.h"

#include "engine/Time.h"
#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using support::Journal;
using support::Recorder;
using support::SceneRunner;
using Hook = support::Recorder::Hook;
using testing::ElementsAre;
using testing::IsEmpty;

// Routines note "name.what@frame", so a test sees both the order and the frame of each step.
void NoteAt(Journal* journal, const std::string& what) {
    journal->Add(what + "@" + std::to_string(engine::Time::FrameCount()));
}

engine::Routine NextFrames(Journal* journal, std::string name, int frames) {
    NoteAt(journal, name + ".begin");
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        NoteAt(journal, name + ".frame");
    }
    NoteAt(journal, name + ".end");
}

engine::Routine Forever(Journal* journal, std::string name) {
    for (;;) {
        co_await engine::NextFrame{};
        NoteAt(journal, name);
    }
}

// Notes on being freed, to show that a stopped routine's frame goes.
struct FreedNote {
    Journal* journal;
    std::string name;
    ~FreedNote() { journal->Add(name + ".freed"); }
};

engine::Routine ForeverThenFreed(Journal* journal, std::string name) {
    const FreedNote note{journal, name};
    for (;;) co_await engine::NextFrame{};
}

// A host behaviour on its own object, its hooks noted in the runner's journal.
struct Host {
    SceneRunner runner;
    Recorder& host = runner.Record(runner.Create("host"), "host");
    Journal& journal = runner.GetJournal();

    Host() { journal.Take(); }
    engine::RoutineId Start(engine::Routine routine) {
        return host.StartCoroutine(std::move(routine));
    }
};

TEST(Routine, AStartedRoutineRunsToItsFirstWaitAtOnce) {
    Host h;
    h.Start(NextFrames(&h.journal, "r", 1));
    EXPECT_THAT(h.journal.Take(), ElementsAre("r.begin@0"));
}

// A routine started during an Update does not also count that frame's routine step as its
// next frame.
TEST(Routine, NextFrameResumesOnTheNextFramesRoutineStep) {
    Host h;
    h.host.On(Hook::Update, [&h] {
        h.host.On(Hook::Update, nullptr);
        h.Start(NextFrames(&h.journal, "r", 1));
    });
    h.runner.StepFrames(2);
    EXPECT_THAT(h.journal.Take(),
                ElementsAre("host.Start", "host.Update", "r.begin@1", "host.LateUpdate",
                            "host.Update", "r.frame@2", "r.end@2", "host.LateUpdate"));
}

engine::Routine WaitThenNoteFrame(float seconds, long long* resumedOn) {
    co_await engine::WaitSeconds{seconds};
    *resumedOn = engine::Time::FrameCount();
}

// Frames of 1/60 s do not add up exactly; 0.3 s still ends on the 18th frame, not the 19th.
TEST(Routine, WaitSecondsEndsOnTheFrameWhereThatMuchGameTimeHasPassed) {
    struct Case {
        float seconds;
        int framesBefore;
        long long framesWaited;
    };
    const Case cases[] = {
        {0.3f, 0, 18}, {0.3f, 7, 18},     {0.3f, 1000, 18}, {10, 0, 600},  {10, 33, 600},
        {0.5f, 0, 30}, {1.0f / 60, 0, 1}, {0, 0, 1},        {0.01f, 0, 1},
    };
    for (const Case& c : cases) {
        Host h;
        h.runner.StepFrames(c.framesBefore);
        long long resumedOn = -1;
        h.Start(WaitThenNoteFrame(c.seconds, &resumedOn));

        h.runner.StepFrames(static_cast<int>(c.framesWaited) - 1);
        EXPECT_EQ(resumedOn, -1) << c.seconds << " s after " << c.framesBefore << " frames";
        h.runner.StepFrame();
        EXPECT_EQ(resumedOn, c.framesBefore + c.framesWaited)
            << c.seconds << " s after " << c.framesBefore << " frames";
    }
}

engine::Routine WaitUntilThenNote(Journal* journal, int* calls, const bool* ready) {
    co_await engine::WaitUntil{[calls, ready] {
        ++*calls;
        return *ready;
    }};
    NoteAt(journal, "r.ready");
}

// Started during an Update, the routine does not have its condition checked in that frame's
// routine step, and a condition already true still waits for the next frame.
TEST(Routine, WaitUntilChecksFromTheNextFrameOn) {
    for (const bool readyAtOnce : {false, true}) {
        Host h;
        int calls = 0;
        bool ready = readyAtOnce;
        h.host.On(Hook::Update, [&] {
            h.host.On(Hook::Update, nullptr);
            h.Start(WaitUntilThenNote(&h.journal, &calls, &ready));
        });
        h.runner.StepFrame();
        EXPECT_EQ(calls, 0) << readyAtOnce;

        h.runner.StepFrames(3);
        ready = true;
        h.runner.StepFrame();

        EXPECT_EQ(calls, readyAtOnce ? 1 : 4) << readyAtOnce;
        EXPECT_EQ(h.journal.Count(readyAtOnce ? "r.ready@2" : "r.ready@5"), 1) << readyAtOnce;
    }
}

engine::Routine EndOfFrames(Journal* journal, int times) {
    co_await engine::NextFrame{};
    NoteAt(journal, "r.frame");
    for (int i = 0; i < times; ++i) {
        co_await engine::WaitEndOfFrame{};
        NoteAt(journal, "r.endOfFrame");
    }
}

// The end of the frame is after every LateUpdate of that frame; awaiting it again from there
// means the end of the next frame.
TEST(Routine, WaitEndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Host h;
    h.Start(EndOfFrames(&h.journal, 2));
    h.runner.StepFrames(3);
    EXPECT_THAT(h.journal.Take(),
                ElementsAre("host.Start", "host.Update", "r.frame@1", "host.LateUpdate",
                            "r.endOfFrame@1", "host.Update", "host.LateUpdate", "r.endOfFrame@2",
                            "host.Update", "host.LateUpdate"));
}

engine::Routine AtTheEnd(Journal* journal) {
    co_await engine::WaitEndOfFrame{};
    NoteAt(journal, "r.endOfFrame");
}

engine::Routine StartsAtTheEnd(Journal* journal, engine::Behaviour* other) {
    co_await engine::WaitEndOfFrame{};
    NoteAt(journal, "a.endOfFrame");
    other->StartCoroutine(AtTheEnd(journal));
}

// A routine started while the end of a frame is being stepped, by whatever host, waits for the
// end of the next frame: the same rule as a routine that awaits the end again from there.
TEST(Routine, AnEndOfFrameWaitBegunAtTheEndOfAFrameMeansTheNextFramesEnd) {
    Host h;
    Recorder& later = h.runner.Record(h.runner.Create("later"), "later");
    h.Start(StartsAtTheEnd(&h.journal, &later));
    h.runner.StepFrames(3);
    std::vector<std::string> routineLines;
    for (const std::string& line : h.journal.Take()) {
        if (line.starts_with("a.") || line.starts_with("r.")) routineLines.push_back(line);
    }
    EXPECT_THAT(routineLines, ElementsAre("a.endOfFrame@1", "r.endOfFrame@2"));
}

engine::Routine Parent(Journal* journal, int childFrames) {
    NoteAt(journal, "parent.begin");
    co_await NextFrames(journal, "child", childFrames);
    NoteAt(journal, "parent.after");
    co_await engine::NextFrame{};
    NoteAt(journal, "parent.end");
}

// The parent sleeps while the child runs and goes on in the very step the child ends.
TEST(Routine, AnAwaitedRoutineRunsToItsEndAndTheParentGoesOnRightAfter) {
    struct Case {
        int childFrames;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {"parent.begin@0", "child.begin@0", "child.end@0", "parent.after@0", "parent.end@1"}},
        {2,
         {"parent.begin@0", "child.begin@0", "child.frame@1", "child.frame@2", "child.end@2",
          "parent.after@2", "parent.end@3"}},
    };
    for (const Case& c : cases) {
        Host h;
        const engine::RoutineId id = h.Start(Parent(&h.journal, c.childFrames));
        h.runner.StepFrames(c.childFrames + 1);
        std::vector<std::string> lines = h.journal.Take();
        std::erase_if(lines, [](const std::string& line) { return line.find("host.") == 0; });

        EXPECT_EQ(lines, c.lines) << c.childFrames << " child frames";
        EXPECT_FALSE(h.host.IsCoroutineRunning(id));
    }
}

engine::Routine Grandparent(Journal* journal) {
    co_await Parent(journal, 1);
    NoteAt(journal, "grandparent.end");
}

TEST(Routine, RoutinesNestSeveralDeep) {
    Host h;
    h.Start(Grandparent(&h.journal));
    h.runner.StepFrames(2);
    EXPECT_THAT(h.journal.Take(),
                ElementsAre("parent.begin@0", "child.begin@0", "host.Start", "host.Update",
                            "child.frame@1", "child.end@1", "parent.after@1", "host.LateUpdate",
                            "host.Update", "parent.end@2", "grandparent.end@2", "host.LateUpdate"));
}

engine::Routine Faulty(int framesFirst) {
    for (int i = 0; i < framesFirst; ++i) co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}

engine::Routine CatchingParent(Journal* journal, int framesFirst) {
    try {
        co_await Faulty(framesFirst);
        NoteAt(journal, "parent.notReached");
    } catch (const std::runtime_error& fault) {
        NoteAt(journal, std::string("parent.caught ") + fault.what());
    }
    co_await engine::NextFrame{};
    NoteAt(journal, "parent.end");
}

engine::Routine CarelessParent(Journal* journal, int framesFirst) {
    co_await Faulty(framesFirst);
    NoteAt(journal, "parent.notReached");
}

// A fault in an awaited routine comes out of the parent's co_await, whether the child fails at
// once or in a later step.
TEST(Routine, AFaultInAnAwaitedRoutineReachesTheParent) {
    for (const int framesFirst : {0, 2}) {
        Host h;
        h.Start(CatchingParent(&h.journal, framesFirst));
        h.runner.StepFrames(framesFirst + 1);
        std::vector<std::string> lines = h.journal.Take();
        std::erase_if(lines, [](const std::string& line) { return line.find("host.") == 0; });

        const std::string at = std::to_string(framesFirst);
        EXPECT_THAT(lines, ElementsAre("parent.caught boom@" + at,
                                       "parent.end@" + std::to_string(framesFirst + 1)))
            << framesFirst;
        EXPECT_EQ(h.runner.GetLog().Count(engine::LogType::Exception), 0) << framesFirst;
    }
}

// Uncaught, the fault ends the routine and is logged exactly once, as an exception; the host
// and its other routines go on.
TEST(Routine, AnUncaughtFaultEndsTheRoutineAndIsLoggedOnce) {
    for (const int framesFirst : {0, 2}) {
        Host h;
        const engine::RoutineId careless = h.Start(CarelessParent(&h.journal, framesFirst));
        h.Start(Forever(&h.journal, "other"));
        h.runner.StepFrames(framesFirst + 2);

        EXPECT_FALSE(h.host.IsCoroutineRunning(careless)) << framesFirst;
        EXPECT_EQ(h.journal.Count("parent.notReached@" + std::to_string(framesFirst)), 0);
        EXPECT_EQ(h.journal.Count("host.Update"), framesFirst + 2);
        EXPECT_EQ(h.journal.Count("other@" + std::to_string(framesFirst + 2)), 1);
        const auto& lines = h.runner.GetLog().Lines();
        ASSERT_EQ(lines.size(), 1u) << framesFirst;
        EXPECT_EQ(lines[0].type, engine::LogType::Exception);
        EXPECT_EQ(lines[0].message, "boom");
    }
}

TEST(Routine, StopCoroutineEndsOneRoutineAndFreesIt) {
    Host h;
    const engine::RoutineId stopped = h.Start(ForeverThenFreed(&h.journal, "stopped"));
    const engine::RoutineId kept = h.Start(Forever(&h.journal, "kept"));
    h.runner.StepFrame();
    EXPECT_TRUE(h.host.IsCoroutineRunning(stopped));

    h.host.StopCoroutine(stopped);

    EXPECT_FALSE(h.host.IsCoroutineRunning(stopped));
    EXPECT_TRUE(h.host.IsCoroutineRunning(kept));
    EXPECT_EQ(h.journal.Count("stopped.freed"), 1);
    h.runner.StepFrame();
    EXPECT_EQ(h.journal.Count("kept@2"), 1);
}

// A stopped routine's frame goes to the next routine started, which runs from its own start as
// any other would; a frame still in use is never handed out.
TEST(Routine, ARoutineStartedAfterAnotherWasFreedRunsInItsFrameFromItsOwnStart) {
    Host h;
    engine::Routine first = NextFrames(&h.journal, "a", 5);
    void* const firstFrame = first.GetHandle().address();
    const engine::RoutineId id = h.Start(std::move(first));
    engine::Routine running = NextFrames(&h.journal, "b", 5);
    EXPECT_NE(running.GetHandle().address(), firstFrame);
    h.Start(std::move(running));
    h.host.StopCoroutine(id);

    engine::Routine next = NextFrames(&h.journal, "c", 1);
    EXPECT_EQ(next.GetHandle().address(), firstFrame);
    h.Start(std::move(next));
    h.runner.StepFrames(1);
    EXPECT_THAT(h.journal.Take(),
                ElementsAre("a.begin@0", "b.begin@0", "c.begin@0", "host.Start", "host.Update",
                            "b.frame@1", "c.frame@1", "c.end@1", "host.LateUpdate"));
}

TEST(Routine, StopAllCoroutinesEndsEveryRoutineOfTheHost) {
    Host h;
    const engine::RoutineId a = h.Start(Forever(&h.journal, "a"));
    const engine::RoutineId b = h.Start(ForeverThenFreed(&h.journal, "b"));
    h.host.StopAllCoroutines();
    h.runner.StepFrames(2);
    EXPECT_FALSE(h.host.IsCoroutineRunning(a));
    EXPECT_FALSE(h.host.IsCoroutineRunning(b));
    EXPECT_THAT(h.journal.Take(), ElementsAre("b.freed", "host.Start", "host.Update",
                                              "host.LateUpdate", "host.Update", "host.LateUpdate"));
}

TEST(Routine, IsCoroutineRunningUntilTheRoutineEnds) {
    Host h;
    const engine::RoutineId id = h.Start(NextFrames(&h.journal, "r", 2));
    EXPECT_NE(id, 0u);
    h.runner.StepFrame();
    EXPECT_TRUE(h.host.IsCoroutineRunning(id));
    h.runner.StepFrame();
    EXPECT_FALSE(h.host.IsCoroutineRunning(id));
    const engine::RoutineId atOnce = h.Start(NextFrames(&h.journal, "quick", 0));
    EXPECT_NE(atOnce, id);
    EXPECT_FALSE(h.host.IsCoroutineRunning(atOnce));
}

engine::Routine StopsItself(Recorder* host, Journal* journal, const engine::RoutineId* self) {
    const FreedNote note{journal, "self"};
    co_await engine::NextFrame{};
    host->StopCoroutine(*self);
    NoteAt(journal, "self.stillRunsThisStep");
    co_await engine::NextFrame{};
    NoteAt(journal, "self.notReached");
}

// Run under ASan: the routine's frame must outlive the step it stops itself in.
TEST(Routine, ARoutineCanStopItself) {
    Host h;
    engine::RoutineId self = 0;
    self = h.Start(StopsItself(&h.host, &h.journal, &self));
    h.Start(Forever(&h.journal, "other"));
    h.runner.StepFrames(3);

    EXPECT_FALSE(h.host.IsCoroutineRunning(self));
    EXPECT_EQ(h.journal.Count("self.stillRunsThisStep@1"), 1);
    EXPECT_EQ(h.journal.Count("self.freed"), 1);
    EXPECT_EQ(h.journal.Count("self.notReached@2"), 0);
    EXPECT_EQ(h.journal.Count("other@3"), 1);
}

engine::Routine DeactivatesItsHost(engine::GameObject* host, Journal* journal, int framesFirst) {
    const FreedNote note{journal, "deactivator"};
    for (int i = 0; i < framesFirst; ++i) co_await engine::NextFrame{};
    host->SetActive(false);
    NoteAt(journal, "deactivator.stillRunsThisStep");
    co_await engine::NextFrame{};
    NoteAt(journal, "deactivator.notReached");
}

// Run under ASan: deactivating stops the routine doing it, whether from its first part (inside
// StartCoroutine) or from a later step; the rest of its step still runs on a live frame.
TEST(Routine, ARoutineCanDeactivateItsOwnHost) {
    for (const int framesFirst : {0, 1}) {
        Host h;
        h.Start(Forever(&h.journal, "other"));
        const engine::RoutineId id =
            h.Start(DeactivatesItsHost(&h.host.GetGameObject(), &h.journal, framesFirst));
        h.runner.StepFrames(2);
        h.host.GetGameObject().SetActive(true);
        h.runner.StepFrames(2);

        EXPECT_FALSE(h.host.IsCoroutineRunning(id)) << framesFirst;
        EXPECT_EQ(h.journal.Count("deactivator.freed"), 1) << framesFirst;
        for (const std::string& line : h.journal.Lines()) {
            EXPECT_EQ(line.find("deactivator.notReached"), std::string::npos) << framesFirst;
            EXPECT_NE(line, "other@" + std::to_string(framesFirst + 1)) << framesFirst;
        }
    }
}

engine::Routine NeverRuns(Journal* journal) {
    journal->Add("ran");
    co_return;
}

TEST(Routine, StartCoroutineOnAnInactiveObjectLogsAnErrorAndReturnsZero) {
    Host h;
    h.host.GetGameObject().SetActive(false);
    h.journal.Take();

    EXPECT_EQ(h.Start(NeverRuns(&h.journal)), 0u);

    EXPECT_THAT(h.journal.Take(), IsEmpty());
    EXPECT_EQ(h.runner.GetLog().Count(engine::LogType::Error), 1);
}

// Another host's routine may stop this host's routines in the middle of a step.
TEST(Routine, ARoutineCanStopAnotherHostsRoutines) {
    Host h;
    Recorder& other = h.runner.Record(h.runner.Create("other"), "other");
    h.journal.Take();
    other.StartCoroutine(ForeverThenFreed(&h.journal, "victim"));
    h.Start([](Recorder* victimHost) -> engine::Routine {
        co_await engine::NextFrame{};
        victimHost->StopAllCoroutines();
    }(&other));

    h.runner.StepFrame();

    EXPECT_EQ(h.journal.Count("victim.freed"), 1);
}

} // namespace
