#include "engine/TweenManager.h"

#include "engine/Error.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/ExpectMadeOnFirstUse.h"
#include "support/Recorder.h"
#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenManager;
using support::OrderedRecorder;
using support::Recorder;
using support::SceneRunner;
using Hook = support::Recorder::Hook;
using testing::ElementsAre;

// Each step of a tween as "frame:value", so a test sees when it stepped and how far it got.
struct Steps {
    std::vector<std::string> seen;

    std::function<void(float)> Note() {
        return [this](float value) {
            seen.push_back(std::to_string(engine::Time::FrameCount()) + ":" +
                           std::to_string(value));
        };
    }
};

TEST(TweenManager, IsMadeOnFirstUseAsATopLevelObject) {
    SceneRunner runner;
    ASSERT_NO_FATAL_FAILURE(
        support::ExpectMadeOnFirstUse<TweenManager>(runner.GetScene(), "TweenManager"));
}

// Whether the behaviour that makes it runs before the tweens or after them, in the update pass
// or the after-update pass, a tween made on frame 5 takes its first step on frame 6, one
// frame's time along.
TEST(TweenManager, ATweenMadeDuringAFrameTakesItsFirstStepInTheNext) {
    struct Case {
        bool beforeTheTweens;
        Hook hook;
    };
    const Case cases[] = {{true, Hook::Update}, {false, Hook::Update}, {true, Hook::LateUpdate}};
    for (const Case& c : cases) {
        SceneRunner runner;
        // There from the first frame, so the maker's pass runs before or after it on frame 5.
        TweenManager::Instance();
        Steps steps;
        engine::GameObject& maker = runner.Create("maker");
        Recorder& recorder = c.beforeTheTweens ? runner.Record<OrderedRecorder<-300>>(maker, "m")
                                               : runner.Record(maker, "m");
        recorder.On(c.hook, [&] {
            if (engine::Time::FrameCount() != 5) return;
            Tween::Float(0, 60, 1, steps.Note()).SetEase(Ease::Linear);
        });
        runner.StepFrames(7);
        EXPECT_THAT(steps.seen, ElementsAre("6:1.000000", "7:2.000000"))
            << "before the tweens " << c.beforeTheTweens;
    }
}

TEST(TweenManager, TweensStepInTheOrderTheyWereMadeAndOnesMadeMeanwhileWait) {
    SceneRunner runner;
    std::vector<std::string> order;
    const auto noting = [&order](std::string name) {
        return [&order, name](float) {
            order.push_back(name + "@" + std::to_string(engine::Time::FrameCount()));
        };
    };
    bool madeLate = false;
    Tween::Float(0, 1, 1, [&](float value) {
        noting("a")(value);
        if (!madeLate) Tween::Float(0, 1, 1, noting("late"));
        madeLate = true;
    });
    Tween::Float(0, 1, 1, noting("b"));
    runner.StepFrames(2);
    EXPECT_THAT(order, ElementsAre("a@1", "b@1", "a@2", "b@2", "late@2"));
}

// Frames that pass no game time (the game paused) move no tween.
TEST(TweenManager, TweensRunOnGameTime) {
    SceneRunner runner;
    const Tween tween = Tween::Float(0, 1, 1, [](float) {});
    runner.StepFrames(100, 0);
    runner.StepFrames(59);
    EXPECT_TRUE(tween.IsActive());
    runner.StepFrame();
    EXPECT_TRUE(tween.IsComplete());
}

TEST(TweenManager, ATweenThatFailsIsReportedAndKilledWhileTheOthersGoOn) {
    SceneRunner runner;
    const Tween failing =
        Tween::Float(0, 1, 1, [](float) { throw engine::Error("the counter is gone"); });
    const Tween healthy = Tween::Float(0, 1, 1, [](float) {});
    runner.StepFrames(70);

    EXPECT_THAT(runner.GetLog().Messages(engine::LogType::Exception),
                ElementsAre("the counter is gone"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(healthy.IsComplete());
}

// Done with, a tween lets go of its setter and callbacks and all they hold, even while its
// handle is kept and even when they hold that very handle.
TEST(TweenManager, AFinishedOrKilledTweenLetsGoOfWhatItsCallbacksHold) {
    SceneRunner runner;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    Tween finished = Tween::Float(0, 1, 0.1f, [held](float) {});
    Tween killed = Tween::Float(0, 1, 1, [held](float) {});
    finished.OnComplete([finished, held] {});
    killed.OnComplete([killed, held] {});
    held.reset();
    runner.StepFrames(3);
    killed.Kill();
    runner.StepFrames(10);

    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(finished.IsComplete());
}

} // namespace
