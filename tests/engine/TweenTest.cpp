#include "engine/Tween.h"

#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/Recorder.h"
#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;
using support::ExpectNear;
using support::Recorder;
using support::SceneRunner;
using Hook = support::Recorder::Hook;
using testing::ElementsAre;

// A bare scene at 60 frames a second, and every value the tweens under test hand their setters.
struct Tweening {
    SceneRunner runner;
    std::vector<float> floats;
    std::vector<int> ints;
    int completions = 0;

    std::function<void(float)> NoteFloat() {
        return [this](float value) { floats.push_back(value); };
    }
    std::function<void(int)> NoteInt() {
        return [this](int value) { ints.push_back(value); };
    }
    std::function<void()> CountCompletion() {
        return [this] { ++completions; };
    }

    // How many frames it took until `tween` stopped, giving up after 3600 of them.
    int StepUntilDone(const Tween& tween, double frameSeconds = SceneRunner::kFrameSeconds) {
        int frames = 0;
        for (; tween.IsActive() && frames < 3600; ++frames) runner.StepFrame(frameSeconds);
        return frames;
    }
};

TEST(Tween, AFloatTweenLandsExactlyOnItsEndOnTheFrameItsTimeIsUp) {
    struct Case {
        float from;
        float to;
        float duration;
        Ease ease;
        double frameSeconds;
        int frames;
    };
    constexpr double k60 = SceneRunner::kFrameSeconds;
    const Case cases[] = {
        {0.1f, 0.3f, 0.3f, Ease::Linear, k60, 18},   // values that do not add up exactly in floats
        {-2.5f, 7.1f, 1.0f, Ease::OutQuad, k60, 60}, // 60 steps go a hair past the second
        {-2.5f, 7.1f, 1.0f, Ease::OutQuad, 0.01, 100}, // 100 steps fall a hair short of it
        {3, -1.7f, 0.1f, Ease::InOutElastic, k60, 6},  // rings on the way, lands all the same
        {5, 5.3f, 0.25f, Ease::OutBack, k60, 15},      // overshoots on the way
        {0.7f, 0.9f, 0, Ease::Linear, k60, 1},         // no length: lands on its first step
    };
    for (const Case& c : cases) {
        Tweening t;
        const Tween tween = Tween::Float(c.from, c.to, c.duration, t.NoteFloat()).SetEase(c.ease);

        EXPECT_EQ(t.StepUntilDone(tween, c.frameSeconds), c.frames) << c.from << " to " << c.to;
        EXPECT_EQ(t.floats.size(), static_cast<std::size_t>(c.frames));
        ASSERT_FALSE(t.floats.empty());
        EXPECT_EQ(t.floats.back(), c.to) << c.from << " to " << c.to;
        EXPECT_TRUE(tween.IsComplete());
    }
}

TEST(Tween, ATweenFollowsOutQuadUnlessGivenAnotherEase) {
    struct Case {
        bool setsEase;
        Ease ease;
        float halfway;
    };
    const Case cases[] = {
        {false, Ease::Linear, 0.75f}, // the ease is never set: out-quad
        {true, Ease::Linear, 0.5f},
        {true, Ease::InQuad, 0.25f},
    };
    for (const Case& c : cases) {
        Tweening t;
        Tween tween = Tween::Float(0, 1, 1, t.NoteFloat());
        if (c.setsEase) tween.SetEase(c.ease);
        t.runner.StepFrames(30);
        ASSERT_EQ(t.floats.size(), 30u);
        EXPECT_NEAR(t.floats.back(), c.halfway, 1e-4f) << "sets ease " << c.setsEase;
    }
}

TEST(Tween, AnIntTweenWritesEachNewValueOnceAndEndsOnTheEndValue) {
    Tweening t;
    Tween::Int(0, 10, 0.5f, t.NoteInt());
    t.runner.StepFrames(60);
    EXPECT_THAT(t.ints, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

// Counting down, or by more than a frame can show one value at a time, the values still come
// one way only, never twice, and the last one is the end.
TEST(Tween, AnIntTweenMovesOneWayWithoutRepeatsWhateverItsRange) {
    struct Case {
        int from;
        int to;
    };
    const Case cases[] = {{100, 37}, {0, 100000}, {-5, 5}, {7, 7}};
    for (const Case& c : cases) {
        Tweening t;
        Tween::Int(c.from, c.to, 0.5f, t.NoteInt());
        t.runner.StepFrames(60);
        ASSERT_FALSE(t.ints.empty()) << c.from << " to " << c.to;
        EXPECT_EQ(t.ints.back(), c.to);
        const bool upwards = c.to >= c.from;
        for (std::size_t i = 1; i < t.ints.size(); ++i) {
            EXPECT_EQ(t.ints[i] > t.ints[i - 1], upwards) << c.from << " to " << c.to;
            EXPECT_NE(t.ints[i], t.ints[i - 1]);
        }
    }
}

// A counter's tween kept in a field, killed and started afresh from where it stood when the
// amount changes again: from then on only the new one writes.
TEST(Tween, KillingACounterTweenAndStartingAnotherLeavesOnlyTheNewOneWriting) {
    Tweening t;
    std::vector<int> older;
    Tween counter = Tween::Int(0, 100, 0.5f, [&older](int value) { older.push_back(value); });
    t.runner.StepFrames(10);
    ASSERT_FALSE(older.empty());
    const std::size_t writtenByTheOlder = older.size();

    counter.Kill();
    counter = Tween::Int(older.back(), 200, 0.5f, t.NoteInt());
    t.runner.StepFrames(60);

    EXPECT_EQ(older.size(), writtenByTheOlder);
    ASSERT_FALSE(t.ints.empty());
    EXPECT_GT(t.ints.front(), older.back());
    EXPECT_EQ(t.ints.back(), 200);
    EXPECT_TRUE(counter.IsComplete());
}

TEST(Tween, AKilledTweenWritesNothingMoreAndNeverCompletes) {
    Tweening t;
    Tween tween = Tween::Float(0, 1, 1, t.NoteFloat()).OnComplete(t.CountCompletion());
    t.runner.StepFrames(10);
    tween.Kill();
    t.runner.StepFrames(120);

    EXPECT_EQ(t.floats.size(), 10u);
    EXPECT_EQ(t.completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

// Killing twice, killing what has finished and killing an empty handle are all harmless, and
// a finished tween stays complete.
TEST(Tween, KillingAFinishedKilledOrEmptyTweenDoesNothing) {
    Tweening t;
    Tween finished = Tween::Float(0, 1, 0.1f, t.NoteFloat());
    Tween killed = Tween::Float(0, 1, 0.1f, t.NoteFloat());
    killed.Kill();
    t.runner.StepFrames(10);
    finished.Kill();
    killed.Kill();
    Tween empty;
    empty.Kill();

    EXPECT_TRUE(finished.IsComplete());
    EXPECT_FALSE(killed.IsComplete());
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_EQ(empty.Duration(), 0);
}

TEST(Tween, OnCompleteRunsOnceOnTheStepThatLandsWithTheTweenComplete) {
    Tweening t;
    Tween tween;
    std::vector<std::string> seen;
    tween = Tween::Float(0, 2, 0.5f, t.NoteFloat()).OnComplete([&] {
        seen.push_back(std::to_string(t.floats.back()) + (tween.IsComplete() ? " complete" : ""));
    });
    t.runner.StepFrames(120);
    EXPECT_THAT(seen, ElementsAre("2.000000 complete"));
}

// A target under a parent that is turned, scaled and moved while the tween runs still goes
// straight, in world space, from where it stood to the target.
TEST(Tween, AMoveGoesStraightToItsWorldTargetWhileItsParentMoves) {
    Tweening t;
    GameObject& parent = t.runner.Create("parent");
    parent.GetTransform().SetLocalPosition({10, -2, 0});
    parent.GetTransform().SetLocalEulerZ(30);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = t.runner.Create("coin", &parent);
    child.GetTransform().SetLocalPosition({1, 1, 0});
    const Vector3 start = child.GetTransform().Position();
    const Vector3 target{3, 4, 0};

    const Tween move = Tween::Move(child.GetTransform(), target, 0.5f).SetEase(Ease::Linear);
    t.runner.StepFrames(10);
    parent.GetTransform().SetLocalPosition({15, 3, 0});
    t.runner.StepFrames(5);
    ExpectNear(child.GetTransform().Position(), Vector3::Lerp(start, target, 0.5f), "halfway");
    t.StepUntilDone(move);

    ExpectNear(child.GetTransform().Position(), target, "at the end");
    EXPECT_TRUE(move.IsComplete());
}

TEST(Tween, AMoveOfATopLevelObjectLandsExactlyOnItsTarget) {
    Tweening t;
    GameObject& coin = t.runner.Create("coin");
    coin.GetTransform().SetPosition({0.1f, 0.2f, 0.3f});
    const Vector3 target{-3.7f, 0.7f, 0.3f};
    t.StepUntilDone(Tween::Move(coin.GetTransform(), target, 0.3f).SetEase(Ease::OutCubic));
    EXPECT_EQ(coin.GetTransform().Position(), target);
}

// A move starts from where its object stands when it takes its first step, not when it is made.
TEST(Tween, AMoveStartsFromWhereItsObjectStandsWhenItBegins) {
    Tweening t;
    GameObject& coin = t.runner.Create("coin");
    Tween::Move(coin.GetTransform(), {6, 0, 0}, 1).SetEase(Ease::Linear);
    coin.GetTransform().SetPosition({3, 0, 0});
    t.runner.StepFrames(30);
    ExpectNear(coin.GetTransform().Position(), {4.5f, 0, 0}, "halfway from the later place");
}

// Sampled once a frame over a straight (linear) second.
TEST(Tween, APunchSwingsAroundItsStartAndEndsExactlyOnIt) {
    struct Case {
        int vibrato;
        float elasticity;
        int swingsBackPastTheStart;
    };
    const Case cases[] = {
        {1, 1, 1}, // out, back past the start, home
        {1, 0, 0}, // out and home, never past it
        {3, 1, 3},
    };
    const Vector3 start{0.5f, 0.5f, 1};
    const Vector3 punch{1.2f, 1.2f, 0};
    for (const Case& c : cases) {
        Tweening t;
        GameObject& counter = t.runner.Create("counter");
        engine::Transform& transform = counter.GetTransform();
        transform.SetLocalScale(start);
        const Tween tween =
            Tween::PunchScale(transform, punch, 1, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        std::vector<Vector3> scales;
        while (tween.IsActive()) {
            t.runner.StepFrame();
            scales.push_back(transform.LocalScale());
        }

        const std::string what =
            "vibrato " + std::to_string(c.vibrato) + ", elasticity " + std::to_string(c.elasticity);
        const auto biggest = std::max_element(scales.begin(), scales.end(),
                                              [](Vector3 a, Vector3 b) { return a.x < b.x; });
        EXPECT_NEAR(biggest->x, start.x + punch.x, 0.01f) << what;
        int swingsBack = 0;
        for (std::size_t i = 1; i < scales.size(); ++i) {
            if (scales[i].x < start.x && scales[i - 1].x >= start.x) ++swingsBack;
            EXPECT_EQ(scales[i].z, start.z) << what << ": no punch on z";
        }
        EXPECT_EQ(swingsBack, c.swingsBackPastTheStart) << what;
        EXPECT_EQ(scales.back(), start) << what;
    }
}

// Whether the object goes while the frame runs or between frames, the tween stops before it
// would reach it, never completes, and touches nothing afterwards (the sanitiser build would
// see a step on a freed object). A recycled object (back in a pool, soon someone else's) counts
// as gone too.
TEST(Tween, ATweenWhoseTargetIsDestroyedStopsWithoutReachingIt) {
    enum class Gone { TargetBetweenFrames, ParentBetweenFrames, TargetDuringTheFrame, Recycled };
    for (const Gone gone : {Gone::TargetBetweenFrames, Gone::ParentBetweenFrames,
                            Gone::TargetDuringTheFrame, Gone::Recycled}) {
        Tweening t;
        GameObject& parent = t.runner.Create("parent");
        GameObject& coin = t.runner.Create("coin", &parent);
        const Tween move =
            Tween::Move(coin.GetTransform(), {5, 5, 0}, 1).OnComplete(t.CountCompletion());
        const Tween punch = Tween::PunchScale(coin.GetTransform(), {1, 1, 0}, 1, 1, 1)
                                .OnComplete(t.CountCompletion());
        const Tween count = Tween::Int(0, 100, 1, t.NoteInt()).SetTarget(coin);
        t.runner.StepFrames(10);
        const std::size_t countedBefore = t.ints.size();

        engine::Scene& scene = t.runner.GetScene();
        switch (gone) {
        case Gone::TargetBetweenFrames:
            scene.Destroy(coin);
            break;
        case Gone::ParentBetweenFrames:
            scene.Destroy(parent);
            break;
        case Gone::TargetDuringTheFrame: {
            // After the tweens' step, so the object is freed at the end of this very frame,
            // before their next one.
            Recorder& destroyer = t.runner.Record(t.runner.Create("destroyer"), "destroyer");
            destroyer.On(Hook::Update, [&] {
                destroyer.On(Hook::Update, nullptr);
                scene.Destroy(coin);
            });
            t.runner.StepFrame();
            break;
        }
        case Gone::Recycled:
            coin.Recycle();
            break;
        }
        const std::size_t countedAtTheEnd = t.ints.size();
        t.runner.StepFrames(120);

        const int which = static_cast<int>(gone);
        EXPECT_EQ(t.ints.size(), countedAtTheEnd) << which;
        EXPECT_GE(countedAtTheEnd, countedBefore);
        EXPECT_EQ(t.completions, 0) << which;
        for (const Tween* tween : {&move, &punch, &count}) {
            EXPECT_FALSE(tween->IsActive()) << which;
            EXPECT_FALSE(tween->IsComplete()) << which;
        }
    }
}

TEST(Tween, ATweenKeepsRunningWhileItsTargetIsInactive) {
    Tweening t;
    GameObject& parent = t.runner.Create("TopBar");
    GameObject& coin = t.runner.Create("coin", &parent);
    const Tween move = Tween::Move(coin.GetTransform(), {2, 3, 0}, 0.5f);
    t.runner.StepFrames(5);
    parent.SetActive(false);

    EXPECT_EQ(t.StepUntilDone(move), 25);
    EXPECT_TRUE(move.IsComplete());
    ExpectNear(coin.GetTransform().Position(), {2, 3, 0}, "at the end");
}

} // namespace
