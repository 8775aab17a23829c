/*
 * Runs a small waiting routine on the coroutine host and checks the frame it resumes in, then
 * checks that the host belongs to its scene. The routine notes the frame number when its wait is
 * over, which shows both that it ran and when. Once the scene or the host's object is gone, the
 * next use has to supply a new host.
 */
#include "core/CoroutineManager.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/ExpectMadeOnFirstUse.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using support::ExpectMadeOnFirstUse;
using support::SceneRunner;
using td::CoroutineManager;
using Frames = std::vector<long long>;

// The list is held by pointer and written after the wait, so it must outlive the routine.
engine::Routine WaitThenRecordFrame(float seconds, Frames* frames) {
    co_await engine::WaitSeconds{seconds};
    frames->push_back(engine::Time::FrameCount());
}

TEST(CoroutineManager, HostsARoutineThatWaitsSecondsAndFinishes) {
    SceneRunner runner;
    Frames resumed;
    CoroutineManager* host = CoroutineManager::Instance();
    const engine::RoutineId id = host->StartCoroutine(WaitThenRecordFrame(0.5f, &resumed));
    ASSERT_NE(id, 0u);
    runner.StepFrames(29);
    EXPECT_TRUE(resumed.empty());
    EXPECT_TRUE(host->IsCoroutineRunning(id));
    // Frame 30 completes the half second at 1/60 s a frame; the 30 frames after it show that the
    // routine resumes only once.
    runner.StepFrames(31);
    EXPECT_EQ(resumed, Frames{30});
    EXPECT_FALSE(host->IsCoroutineRunning(id));
    EXPECT_TRUE(runner.GetLog().Lines().empty());
}

// The host of a scene that is gone is never handed out, and its routines went with it.
TEST(CoroutineManager, ANewSceneGetsANewHost) {
    Frames oldResumed;
    {
        // The inner scope ends this scene before the next runner is made. Its routine has had one
        // frame of the six that 0.1 s takes, so it is still waiting then.
        SceneRunner old;
        CoroutineManager::Instance()->StartCoroutine(WaitThenRecordFrame(0.1f, &oldResumed));
        old.StepFrame();
    }
    SceneRunner runner;
    Frames resumed;
    ASSERT_NO_FATAL_FAILURE(
        ExpectMadeOnFirstUse<CoroutineManager>(runner.GetScene(), "CoroutineManager"));
    CoroutineManager* host = CoroutineManager::Instance();
    host->StartCoroutine(WaitThenRecordFrame(0.1f, &resumed));
    runner.StepFrames(10);
    EXPECT_EQ(resumed, Frames{6});
    EXPECT_TRUE(oldResumed.empty());
}

TEST(CoroutineManager, ADestroyedHostIsReplacedOnNextUse) {
    SceneRunner runner;
    runner.GetScene().Destroy(CoroutineManager::Instance()->GetGameObject());
    runner.StepFrame();
    ASSERT_EQ(runner.GetScene().RootCount(), 0u);

    Frames resumed;
    CoroutineManager::Instance()->StartCoroutine(WaitThenRecordFrame(0.1f, &resumed));
    EXPECT_EQ(runner.GetScene().RootCount(), 1u);
    runner.StepFrames(10);
    EXPECT_EQ(resumed, Frames{1 + 6}); // started after frame 1
}

} // namespace
