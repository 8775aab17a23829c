#include "core/DelayManager.h"

#include "engine/Behaviour.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/ExpectMadeOnFirstUse.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using support::ExpectMadeOnFirstUse;
using support::SceneRunner;
using td::DelayManager;
using Frames = std::vector<long long>;

// Tasks scheduled before the first frame are merged in it, so a task that needs n frames of
// countdown runs on frame 1 + n.
constexpr long long kMergeFrame = 1;

// A callback that notes the number of each frame it is called in.
std::function<void()> RecordFrameInto(Frames& frames) {
    return [&frames] { frames.push_back(engine::Time::FrameCount()); };
}

TEST(DelayManager, IdsStartAtTwoAndRiseByOneWhateverBecameOfTheEarlierTasks) {
    SceneRunner runner;
    std::vector<int> ids;
    DelayManager* manager = DelayManager::Instance();
    ids.push_back(manager->DelayToDo(0, [&] { ids.push_back(manager->DelayToDo(5, [] {})); }));
    ids.push_back(manager->DelayToDo(1, [] {}));
    manager->CancelDelay(ids.back());
    runner.StepFrames(3);
    ids.push_back(manager->DelayToDo(0, [] {}));

    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5}));
}

// A task runs once, on the first frame whose game time since the merge reaches its delay, even
// though frame steps of 1/60 s do not add up exactly.
TEST(DelayManager, ATaskRunsOnceOnTheFrameThatUsesUpItsDelay) {
    struct Case {
        float delay;
        long long framesAfterMerge;
    };
    const Case cases[] = {
        {0, 1},         // due at once: still waits for the first countdown after its merge
        {-2, 1},        // overdue: the same
        {1.0f / 60, 1}, // one frame's worth
        {0.1f, 6},      // 6 steps leave a hair above 0
        {0.3f, 18},     // 18 steps leave a hair below 0
        {1.0f, 60},     // 60 steps leave a hair above 0
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        Frames runs;
        DelayManager::Instance()->DelayToDo(c.delay, RecordFrameInto(runs));
        runner.StepFrames(static_cast<int>(c.framesAfterMerge) + 60);
        EXPECT_EQ(runs, Frames{kMergeFrame + c.framesAfterMerge}) << "delay " << c.delay;
    }
}

TEST(DelayManager, FramesWithoutGameTimeDoNotCountDown) {
    SceneRunner runner;
    Frames runs;
    DelayManager::Instance()->DelayToDo(0.3f, RecordFrameInto(runs));
    runner.StepFrame(); // the merge
    runner.StepFrames(10);
    runner.StepFrames(100, 0);
    runner.StepFrames(7);
    EXPECT_TRUE(runs.empty());
    runner.StepFrame();
    EXPECT_EQ(runs, Frames{kMergeFrame + 10 + 100 + 8});
}

// Even with no delay, a task scheduled by a callback waits for the merge of that frame.
TEST(DelayManager, ATaskScheduledByACallbackRunsOnTheFrameAfter) {
    SceneRunner runner;
    Frames outer;
    Frames inner;
    DelayManager* manager = DelayManager::Instance();
    manager->DelayToDo(0, [&] {
        outer.push_back(engine::Time::FrameCount());
        manager->DelayToDo(0, RecordFrameInto(inner));
    });
    runner.StepFrames(5);
    EXPECT_EQ(outer, Frames{kMergeFrame + 1});
    EXPECT_EQ(inner, Frames{kMergeFrame + 2});
}

TEST(DelayManager, ACancelledTaskNeverRuns) {
    struct Case {
        const char* when;
        int framesBeforeCancel;
    };
    const Case cases[] = {
        {"in the frame it was scheduled, before its merge", 0},
        {"after its merge, before it is due", 10},
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        Frames runs;
        const int id = DelayManager::Instance()->DelayToDo(0.3f, RecordFrameInto(runs));
        runner.StepFrames(c.framesBeforeCancel);
        DelayManager::Instance()->CancelDelay(id);
        runner.StepFrames(60);
        EXPECT_TRUE(runs.empty()) << "cancelled " << c.when;
    }
}

TEST(DelayManager, ATaskScheduledAndCancelledByTheSameCallbackNeverRuns) {
    SceneRunner runner;
    Frames runs;
    DelayManager* manager = DelayManager::Instance();
    manager->DelayToDo(0,
                       [&] { manager->CancelDelay(manager->DelayToDo(0, RecordFrameInto(runs))); });
    runner.StepFrames(10);
    EXPECT_TRUE(runs.empty());
}

// The cancel only reaches the task at the merge; by then it has run, and it runs only once.
TEST(DelayManager, ATaskCancelledByAnEarlierCallbackOfItsOwnPassStillRunsOnce) {
    SceneRunner runner;
    Frames runs;
    DelayManager* manager = DelayManager::Instance();
    int later = 0;
    manager->DelayToDo(0.1f, [&] { manager->CancelDelay(later); });
    later = manager->DelayToDo(0.1f, RecordFrameInto(runs));
    runner.StepFrames(30);
    EXPECT_EQ(runs, Frames{kMergeFrame + 6});
}

TEST(DelayManager, CancellingIdsThatNameNoTaskChangesNothing) {
    SceneRunner runner;
    Frames first;
    Frames second;
    DelayManager* manager = DelayManager::Instance();
    const int ranAlready = manager->DelayToDo(0, [] {});
    manager->DelayToDo(0.1f, RecordFrameInto(first));
    manager->DelayToDo(0.3f, RecordFrameInto(second));
    runner.StepFrames(3);
    for (const int id : {0, 1, -5, 999, ranAlready}) manager->CancelDelay(id);
    runner.StepFrames(30);
    EXPECT_EQ(first, Frames{kMergeFrame + 6});
    EXPECT_EQ(second, Frames{kMergeFrame + 18});
}

// Cancels a task when the last holder lets go of it, as a scoped timer would.
class CancelOnRelease final {
public:
    explicit CancelOnRelease(int cancelled)
        : id(cancelled) {}
    CancelOnRelease(const CancelOnRelease&) = delete;
    CancelOnRelease& operator=(const CancelOnRelease&) = delete;
    ~CancelOnRelease() { DelayManager::Instance()->CancelDelay(id); }

private:
    int id;
};

// Removing a task that ran lets go of what its callback holds; a cancel made on the way out must
// not upset the merge under way, and takes effect at the next one.
TEST(DelayManager, ACancelMadeWhileATaskIsRemovedWaitsForTheNextMerge) {
    SceneRunner runner;
    Frames runs;
    DelayManager* manager = DelayManager::Instance();
    const int target = manager->DelayToDo(0.5f, RecordFrameInto(runs));
    auto holder = std::make_shared<CancelOnRelease>(target);
    manager->DelayToDo(0, [holder] {});
    holder.reset();
    runner.StepFrames(60);
    EXPECT_TRUE(runs.empty());
}

// A fault in one callback is written once to the error log; the tasks after it in the same pass
// still run and the failed one is gone like any other that ran.
TEST(DelayManager, AFailingCallbackIsLoggedOnceAndTheOthersStillRun) {
    SceneRunner runner;
    Frames before;
    Frames after;
    int failures = 0;
    const engine::Error fault("the ad network did not answer");
    DelayManager* manager = DelayManager::Instance();
    manager->DelayToDo(0.1f, RecordFrameInto(before));
    manager->DelayToDo(0.1f, [&failures, fault] {
        ++failures;
        throw fault;
    });
    manager->DelayToDo(0.1f, RecordFrameInto(after));
    runner.StepFrames(30);

    EXPECT_EQ(before, Frames{kMergeFrame + 6});
    EXPECT_EQ(after, Frames{kMergeFrame + 6});
    EXPECT_EQ(failures, 1);
    const auto& lines = runner.GetLog().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
    EXPECT_EQ(lines[0].message,
              "DelayManager Invoke Error, the ad network did not answer, " + fault.Trace());
}

// Whatever a callback throws is caught: it never reaches the frame loop.
TEST(DelayManager, AnyFaultIsLoggedWithItsMessage) {
    struct Case {
        std::string message;
        std::function<void()> callback;
    };
    const Case cases[] = {
        {"bad index", [] { throw std::out_of_range("bad index"); }},
        {"unknown error", [] { throw 42; }},
        {std::bad_function_call().what(), nullptr}, // a caller that passed no callback
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        DelayManager::Instance()->DelayToDo(0, c.callback);
        runner.StepFrames(3);
        const auto& lines = runner.GetLog().Lines();
        ASSERT_EQ(lines.size(), 1u) << c.message;
        const std::string expectedStart = "DelayManager Invoke Error, " + c.message + ", ";
        EXPECT_EQ(lines[0].message.rfind(expectedStart, 0), 0u) << lines[0].message;
    }
}

// A game behaviour that notes, in its own update, the first frame it sees a flag raised.
class FlagWatcher final : public engine::Behaviour {
public:
    const bool* flag = nullptr;
    long long firstSeen = 0;

private:
    void Update() override {
        if (*flag && firstSeen == 0) firstSeen = engine::Time::FrameCount();
    }
};

// What a due task does is seen by the game's own behaviours in the same frame, even by those
// made before the manager.
TEST(DelayManager, DueTasksRunAheadOfTheGamesOwnUpdates) {
    SceneRunner runner;
    bool raised = false;
    FlagWatcher* watcher = runner.GetScene().CreateObject("watcher").AddComponent<FlagWatcher>();
    watcher->flag = &raised;
    long long ranOn = 0;
    DelayManager::Instance()->DelayToDo(0.1f, [&] {
        raised = true;
        ranOn = engine::Time::FrameCount();
    });
    runner.StepFrames(10);
    EXPECT_EQ(ranOn, kMergeFrame + 6);
    EXPECT_EQ(watcher->firstSeen, ranOn);
}

// The manager of a scene that is gone is never handed out: the next use makes a fresh one,
// whose ids start again, in the scene that is live.
TEST(DelayManager, ANewSceneGetsANewManager) {
    Frames oldRuns;
    {
        SceneRunner old;
        DelayManager::Instance()->DelayToDo(0.3f, RecordFrameInto(oldRuns));
        old.StepFrame();
    }
    SceneRunner runner;
    Frames runs;
    ASSERT_NO_FATAL_FAILURE(ExpectMadeOnFirstUse<DelayManager>(runner.GetScene(), "DelayManager"));
    DelayManager* manager = DelayManager::Instance();
    EXPECT_EQ(manager->DelayToDo(0, RecordFrameInto(runs)), 2);
    runner.StepFrames(30);
    EXPECT_EQ(runs, Frames{kMergeFrame + 1});
    EXPECT_TRUE(oldRuns.empty());
}

TEST(DelayManager, ADestroyedManagerIsReplacedOnNextUse) {
    SceneRunner runner;
    Frames oldRuns;
    DelayManager::Instance()->DelayToDo(0, RecordFrameInto(oldRuns));
    runner.GetScene().Destroy(DelayManager::Instance()->GetGameObject());
    runner.StepFrame();
    ASSERT_EQ(runner.GetScene().RootCount(), 0u);

    Frames runs;
    EXPECT_EQ(DelayManager::Instance()->DelayToDo(0, RecordFrameInto(runs)), 2);
    EXPECT_EQ(runner.GetScene().RootCount(), 1u);
    const long long mergeFrame = runner.GetClock().FrameCount() + 1;
    runner.StepFrames(5);
    EXPECT_EQ(runs, Frames{mergeFrame + 1});
    EXPECT_TRUE(oldRuns.empty());
}

} // namespace
