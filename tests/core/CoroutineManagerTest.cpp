#include "core/CoroutineManager.h"

#include "core/FrameFixture.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using td::CoroutineManager;
using Frames = std::vector<long long>;

engine::Routine WaitThenRecordFrame(float seconds, Frames* frames) {
    co_await engine::WaitSeconds{seconds};
    frames->push_back(engine::Time::FrameCount());
}

TEST(CoroutineManager, HostsARoutineThatWaitsSecondsAndFinishes) {
    FrameFixture game;
    Frames resumed;
    CoroutineManager* host = CoroutineManager::Instance();
    const engine::RoutineId id = host->StartCoroutine(WaitThenRecordFrame(0.5f, &resumed));
    ASSERT_NE(id, 0u);
    game.StepFrames(29);
    EXPECT_TRUE(resumed.empty());
    EXPECT_TRUE(host->IsCoroutineRunning(id));
    game.StepFrames(31);
    EXPECT_EQ(resumed, Frames{30});
    EXPECT_FALSE(host->IsCoroutineRunning(id));
    EXPECT_TRUE(game.lines.empty());
}

// The host of a scene that is gone is never handed out, and its routines went with it.
TEST(CoroutineManager, ANewSceneGetsANewHost) {
    Frames oldResumed;
    {
        FrameFixture old;
        CoroutineManager::Instance()->StartCoroutine(WaitThenRecordFrame(0.1f, &oldResumed));
        old.StepFrame();
    }
    FrameFixture game;
    Frames resumed;
    EXPECT_EQ(game.scene.RootCount(), 0u);
    CoroutineManager* host = CoroutineManager::Instance();
    EXPECT_EQ(CoroutineManager::Instance(), host);
    EXPECT_EQ(game.scene.RootCount(), 1u);
    ASSERT_NE(game.scene.Find("CoroutineManager"), nullptr);
    EXPECT_EQ(game.scene.Find("CoroutineManager")->GetComponent<CoroutineManager>(), host);
    host->StartCoroutine(WaitThenRecordFrame(0.1f, &resumed));
    game.StepFrames(10);
    EXPECT_EQ(resumed, Frames{6});
    EXPECT_TRUE(oldResumed.empty());
}

TEST(CoroutineManager, ADestroyedHostIsReplacedOnNextUse) {
    FrameFixture game;
    game.scene.Destroy(CoroutineManager::Instance()->GetGameObject());
    game.StepFrame();
    ASSERT_EQ(game.scene.RootCount(), 0u);

    Frames resumed;
    CoroutineManager::Instance()->StartCoroutine(WaitThenRecordFrame(0.1f, &resumed));
    EXPECT_EQ(game.scene.RootCount(), 1u);
    game.StepFrames(10);
    EXPECT_EQ(resumed, Frames{1 + 6}); // started after frame 1
}

} // namespace
