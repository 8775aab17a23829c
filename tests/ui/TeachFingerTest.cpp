#include "ui/TeachFinger.h"

#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;
// The length of the tap clip the guide finger plays.
constexpr double kTapLength = 0.6;

struct FingerScene {
    support::GameFixture game;
    engine::GameObject* finger = nullptr;
    engine::GameObject* button = nullptr;

    FingerScene() {
        const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "finger.json");
        button = &builder.Build(nlohmann::json::parse(R"({"name": "button"})"));
        finger = &builder.Build(nlohmann::json::parse(R"({
            "name": "tran_techFinger",
            "components": [{"type": "TeachFinger"},
                           {"type": "Animator", "controller": "Animation/TeachFinger"}],
            "children": [{"name": "img", "components": [{"type": "Image"}]}]})"));
    }

    td::TeachFinger& Finger() const { return *finger->GetComponent<td::TeachFinger>(); }
    engine::GameObject& Model() const { return *finger->Find("img"); }

    // The game time of every tap that starts within `seconds`, and how long each pause lasted.
    struct Rhythm {
        std::vector<double> tapStarts;
        std::vector<double> pauses;
    };
    Rhythm Watch(double seconds) {
        Rhythm rhythm;
        bool pausing = Finger().IsPausing();
        double pauseStart = 0;
        for (double t = 0; t < seconds; t += kFrame) {
            game.StepFrames(1);
            const double now = engine::Time::TimeSinceStart();
            const bool pausingNow = Finger().IsPausing();
            if (pausingNow && !pausing) pauseStart = now;
            if (!pausingNow && pausing) {
                rhythm.tapStarts.push_back(now);
                rhythm.pauses.push_back(now - pauseStart);
            }
            pausing = pausingNow;
        }
        return rhythm;
    }
};

// With no interval the taps follow one another at once; with two seconds the hand rests two
// seconds between taps, and a tap lasts as long as its clip either way.
TEST(TeachFinger, RestsItsIntervalBetweenTaps) {
    struct Case {
        float interval;
    };
    for (const Case c : {Case{0}, Case{2}}) {
        FingerScene scene;
        scene.Finger().Show(c.interval, scene.button->GetTransform());
        const FingerScene::Rhythm rhythm = scene.Watch(3 * (kTapLength + c.interval) + 0.1);

        ASSERT_GE(rhythm.tapStarts.size(), 2u) << "interval " << c.interval;
        for (const double pause : rhythm.pauses) {
            EXPECT_NEAR(pause, c.interval, 1.5 * kFrame) << "interval " << c.interval;
        }
        for (std::size_t i = 1; i < rhythm.tapStarts.size(); ++i) {
            EXPECT_NEAR(rhythm.tapStarts[i] - rhythm.tapStarts[i - 1], kTapLength + c.interval,
                        2.5 * kFrame)
                << "interval " << c.interval;
        }
        EXPECT_TRUE(scene.finger->ActiveSelf());
    }
}

// The finger stays on its widget, moved by its offset, as the widget moves about.
TEST(TeachFinger, FollowsAMovingTargetWithItsOffset) {
    FingerScene scene;
    const engine::Vector3 offset{10, -20, 0};
    scene.Finger().Show(1, scene.button->GetTransform(), offset);
    EXPECT_EQ(scene.Finger().GetMode(), td::TeachFinger::Mode::Target);
    EXPECT_EQ(scene.finger->GetTransform().Position(), offset) << "put there at once";

    for (const engine::Vector3 place : {engine::Vector3{100, 50, 0}, engine::Vector3{-30, 7, 0}}) {
        scene.button->GetTransform().SetPosition(place);
        scene.game.StepFrames(1);
        EXPECT_EQ(scene.finger->GetTransform().Position(), place + offset);
    }
}

// Hiding the model leaves the finger itself running, on its place and in its rhythm; showing the
// model brings the hand back. Hiding the finger stops it all.
TEST(TeachFinger, HidingTheModelLeavesTheFingerTapping) {
    FingerScene scene;
    scene.Finger().Show(0, scene.button->GetTransform());
    scene.Finger().SetModelVisable(false);
    EXPECT_FALSE(scene.Model().ActiveSelf());
    EXPECT_TRUE(scene.finger->ActiveSelf());
    EXPECT_GE(scene.Watch(2 * kTapLength + 0.1).tapStarts.size(), 1u) << "it goes on tapping";

    scene.Finger().SetModelVisable(true);
    EXPECT_TRUE(scene.Model().ActiveSelf());

    scene.Finger().Hide();
    EXPECT_FALSE(scene.finger->ActiveSelf());
}

} // namespace
