#include "engine/Armature.h"

#include "engine/ArmatureLibrary.h"
#include "engine/GameObject.h"
#include "engine/LogType.h"
#include "engine/ObjectBuilder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Armature;
using engine::ArmatureEvent;
using engine::ArmatureEventType;
using engine::Color;
using engine::GameObject;
using engine::ObjectBuilder;
using engine::SpriteRenderer;
using engine::Vector3;
using nlohmann::json;

// Two bones: a hip turned a quarter, and an arm along it that "walk" slides out by 4, turns
// back by 90 degrees and stretches to twice its length over one second. The slots are listed
// against their draw order. "attack" plays once and strikes half-way; "idle" lifts the arm by
// 4 and is faded into over half a second unless a fade says otherwise.
const json kFigure = json::parse(R"({
    "bones": [
        {"name": "hip", "x": 1, "rotation": 90},
        {"name": "arm", "parent": "hip", "x": 2, "rotation": 90, "scaleX": 2}
    ],
    "slots": [
        {"name": "front", "bone": "arm", "sprite": "slime_eye", "color": "#FF0000", "drawOrder": 2},
        {"name": "back", "bone": "hip", "sprite": "slime_body", "color": [1, 1, 1, 0.5], "drawOrder": 1}
    ],
    "animations": [
        {"name": "walk", "duration": 1,
         "bones": [{"bone": "arm", "keys": [{"time": 0}, {"time": 1, "x": 4, "rotation": -90, "scaleX": 2}]}],
         "slots": [{"slot": "back", "keys": [{"time": 0}, {"time": 1, "color": [0, 0, 0, 0.5]}]}],
         "events": [{"time": 0.5, "name": "step"}]},
        {"name": "attack", "duration": 1, "playTimes": 1,
         "bones": [{"bone": "arm", "keys": [{"time": 0}, {"time": 1, "x": 1}]}],
         "events": [{"time": 0.5, "name": "attackTrigger"}]},
        {"name": "idle", "duration": 2, "fadeInTime": 0.5,
         "bones": [{"bone": "arm", "keys": [{"time": 0, "y": 4}]}]}
    ]
})");

// Notes what an armature tells it, "attack: attackTrigger" for a frame event and
// "attack: complete" for a completion, then does what the test asks of a listener. It stops
// listening when it goes, as every listener must, since the armature may play on.
class Heard {
public:
    Heard() = default;
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    ~Heard() {
        if (!armature) return;
        armature->RemoveEventListener(ArmatureEventType::FrameEvent, Listener());
        armature->RemoveEventListener(ArmatureEventType::Complete, Listener());
    }

    void ListenTo(Armature& listened) {
        armature = &listened;
        armature->AddEventListener(ArmatureEventType::FrameEvent, Listener());
        armature->AddEventListener(ArmatureEventType::Complete, Listener());
    }
    Armature::Listener Listener() { return {this, &Heard::Hear}; }

    void Hear(const ArmatureEvent& event) {
        const bool completed = event.type == ArmatureEventType::Complete;
        events.push_back(event.animationName + ": " + (completed ? "complete" : event.eventName));
        if (then) then(event);
    }

    std::vector<std::string> events;
    std::function<void(const ArmatureEvent&)> then;

private:
    Armature* armature = nullptr;
};

class ArmatureTest : public ::testing::Test {
protected:
    ArmatureTest() { world.WriteJson("Armature/figure.json", kFigure); }

    // A new object with an armature showing the figure; `settings` adds to the component's.
    Armature& Make(const json& settings = json::object()) {
        json component = {{"type", "Armature"}, {"file", "Armature/figure"}};
        component.update(settings);
        const json description = {{"name", "slime"}, {"components", {component}}};
        return *Build(description).GetComponent<Armature>();
    }

    GameObject& Build(const json& description) {
        return ObjectBuilder(world.GetScene(), "Modul/slime.json").Build(description);
    }

    void Step(double seconds) { world.GetRunner().StepFrame(seconds); }
    void StepFrames(int count) { world.GetRunner().StepFrames(count); }

    // Where the arm stands against the hip.
    static Vector3 ArmAt(const Armature& armature) { return armature.Bone("arm")->position; }

    support::TestWorld world;
};

TEST_F(ArmatureTest, ShowsItsFileInTheSetupPoseWithSlotsInDrawOrder) {
    Armature& armature = Make();
    GameObject& object = armature.GetGameObject();

    EXPECT_EQ(armature.AnimationNames(), (std::vector<std::string>{"walk", "attack", "idle"}));
    EXPECT_EQ(armature.LastAnimationName(), "");
    EXPECT_FALSE(armature.IsCompleted());
    const engine::BonePlacement* arm = armature.Bone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->position, Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(arm->eulerZ, 90);
    EXPECT_EQ(arm->scale, Vector3(2, 1, 1));

    const GameObject& slots = *object.Find("slots");
    ASSERT_EQ(slots.ChildCount(), 2u);
    EXPECT_EQ(slots.Child(0)->Name(), "back");
    EXPECT_EQ(slots.Child(1)->Name(), "front");
    EXPECT_EQ(armature.Slot("front"), slots.Child(1)->GetComponent<SpriteRenderer>());
    EXPECT_EQ(armature.Slot("front")->SpriteName(), "slime_eye");
    EXPECT_EQ(armature.Slot("front")->color, Color(1, 0, 0, 1));
    EXPECT_EQ(armature.Slot("back")->SpriteName(), "slime_body");
    EXPECT_EQ(armature.Slot("back")->color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(armature.Slot("nope"), nullptr);
    EXPECT_EQ(armature.Bone("nope"), nullptr);
}

// The arm's keys go in straight lines from the setup pose, and the slot on it stands where the
// arm stands in the world, turned and stretched like it, wherever the armature is.
TEST_F(ArmatureTest, APoseLiesOnTheLinesBetweenKeysAndSlotsFollowTheirBones) {
    struct Case {
        float time;
        Vector3 armLocal;
        float armTurn;
        float armStretch;
        Vector3 frontAt;
        float frontTurn;
        float backGrey;
    };
    const Case cases[] = {
        {0, {2, 0}, 90, 2, {11, 2}, 180, 1},
        {0.25f, {3, 0}, 67.5f, 2.5f, {11, 3}, 157.5f, 0.75f},
        {0.5f, {4, 0}, 45, 3, {11, 4}, 135, 0.5f},
        {0.75f, {5, 0}, 22.5f, 3.5f, {11, 5}, 112.5f, 0.25f},
    };
    Armature& armature = Make();
    armature.GetTransform().SetLocalPosition({10, 0, 0});
    for (const Case& c : cases) {
        const std::string what = "at " + std::to_string(c.time) + " s";
        armature.Play("walk");
        if (c.time > 0) Step(c.time);

        const engine::BonePlacement& arm = *armature.Bone("arm");
        support::ExpectNear(arm.position, c.armLocal, what);
        EXPECT_NEAR(arm.eulerZ, c.armTurn, 1e-4) << what;
        support::ExpectNear(arm.scale, {c.armStretch, 1, 1}, what);
        const engine::Transform& front = armature.Slot("front")->GetTransform();
        support::ExpectNear(front.Position(), c.frontAt, what);
        EXPECT_NEAR(front.EulerZ(), c.frontTurn, 1e-4) << what;
        support::ExpectNear(front.LossyScale(), {c.armStretch, 1, 1}, what);
        support::ExpectNear(armature.Slot("back")->color,
                            {c.backGrey, c.backGrey, c.backGrey, 0.5f}, what);
    }
}

// Each case is run in one long frame and in frames of 1/60 s: playback is the same, and no
// event is lost to a long frame.
TEST_F(ArmatureTest, PlayCountsDecideHowOftenEventsComeAndWhetherThePlayCompletes) {
    struct Case {
        const char* animation;
        int playTimes;
        int frames;
        int strikes;
        bool completed;
    };
    const Case cases[] = {
        {"attack", Armature::kDefaultPlayTimes, 59, 1, false}, // its own count: once
        {"attack", Armature::kDefaultPlayTimes, 60, 1, true},
        {"attack", 3, 179, 3, false},
        {"attack", 3, 180, 3, true},
        {"attack", 3, 600, 3, true}, // ends after its third loop, and stays ended
        {"attack", Armature::kForever, 600, 10, false},
        {"walk", Armature::kDefaultPlayTimes, 600, 10, false}, // its own count: without end
        {"walk", 2, 120, 2, true},
    };
    for (const Case& c : cases) {
        for (const bool longFrame : {true, false}) {
            const std::string what = std::string(c.animation) + " x" + std::to_string(c.playTimes) +
                                     " for " + std::to_string(c.frames) + " frames" +
                                     (longFrame ? " in one" : "");
            Armature& armature = Make();
            Heard heard;
            heard.ListenTo(armature);
            armature.Play(c.animation, c.playTimes);
            if (longFrame) {
                Step(c.frames / 60.0);
            } else {
                StepFrames(c.frames);
            }

            const std::string strike =
                std::string(c.animation) + ": " +
                (c.animation == std::string("walk") ? "step" : "attackTrigger");
            std::vector<std::string> expected(static_cast<std::size_t>(c.strikes), strike);
            if (c.completed) expected.push_back(std::string(c.animation) + ": complete");
            EXPECT_EQ(heard.events, expected) << what;
            EXPECT_EQ(armature.IsCompleted(), c.completed) << what;
            EXPECT_EQ(armature.LastAnimationName(), c.animation) << what;
        }
    }
}

// A strike half-way comes in the frame that reaches half-way, and the completion in the frame
// that reaches the end, after which the figure holds its last pose.
TEST_F(ArmatureTest, AnAttackStrikesAtItsFrameCompletesAtItsEndAndHoldsItsLastPose) {
    Armature& armature = Make();
    Heard heard;
    heard.ListenTo(armature);
    armature.Play("attack", 1);

    StepFrames(29);
    EXPECT_TRUE(heard.events.empty());
    StepFrames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"attack: attackTrigger"}));
    StepFrames(29);
    EXPECT_FALSE(armature.IsCompleted());
    StepFrames(1);
    EXPECT_EQ(heard.events.back(), "attack: complete");
    EXPECT_TRUE(armature.IsCompleted());
    StepFrames(60);
    EXPECT_EQ(heard.events.size(), 2u);
    support::ExpectNear(ArmAt(armature), {3, 0, 0}, "the last pose");
}

TEST_F(ArmatureTest, ResettingStandsTheFigureInItsSetupPoseWithNothingPlaying) {
    Armature& armature = Make();
    Heard heard;
    heard.ListenTo(armature);
    armature.Play("walk");
    Step(0.25);

    armature.ResetAnimation();
    Step(1);

    EXPECT_EQ(armature.LastAnimationName(), "");
    EXPECT_FALSE(armature.IsCompleted());
    EXPECT_EQ(ArmAt(armature), Vector3(2, 0, 0));
    EXPECT_EQ(armature.Slot("back")->color, Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(heard.events.empty());
}

// "walk" slides the arm along x, "idle" lifts it by 4: their weights show in the pose.
TEST_F(ArmatureTest, FadingInMixesThePosesByWeightsThatMoveOverTheFadeTime) {
    Armature& armature = Make();
    const auto arm = [&armature] { return ArmAt(armature); };
    armature.Play("walk");
    Step(0.25);

    armature.FadeIn("idle"); // its own fade time, half a second
    EXPECT_EQ(armature.LastAnimationName(), "idle");
    support::ExpectNear(arm(), {3, 0, 0}, "as the fade starts, all walk");
    Step(0.25);
    support::ExpectNear(arm(), {2 + 0.5f * 2, 2, 0}, "half-way: half walk at 0.5 s, half idle");
    Step(0.25);
    support::ExpectNear(arm(), {2, 4, 0}, "all idle");

    // A fade that starts while another runs takes each old weight down from where it is.
    armature.Play("walk");
    armature.FadeIn("idle", 1);
    Step(0.5);
    armature.FadeIn("attack", 1);
    Step(0.5);
    support::ExpectNear(arm(), {2 + 0.5f * 0.5f, 0.25f * 4, 0},
                        "walk (back at its start) and idle a quarter each, attack at 0.5 s half");
}

TEST_F(ArmatureTest, AnAnimationFadingOutRaisesNoEventsAndAFadeFromNothingRisesFromTheSetupPose) {
    Armature& armature = Make();
    Heard heard;
    heard.ListenTo(armature);
    armature.Play("walk");
    armature.FadeIn("attack", 1);
    Step(0.75);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"attack: attackTrigger"}))
        << "walk passed its step while fading out";

    armature.ResetAnimation();
    armature.FadeIn("idle");
    Step(0.25);
    support::ExpectNear(ArmAt(armature), {2, 2, 0}, "half-way up from the setup");
}

// A listener may stop listening, itself or another, while an event goes out; one taken out
// hears nothing more, and one added hears from the next event on.
TEST_F(ArmatureTest, ListenersTakenOutOrAddedDuringADeliveryHearOnlyWhatTheyShould) {
    constexpr ArmatureEventType kStrike = ArmatureEventType::FrameEvent;
    Armature& armature = Make();
    Heard first;
    Heard second;
    Heard late;
    Heard twice;
    armature.AddEventListener(kStrike, first.Listener());
    armature.AddEventListener(kStrike, second.Listener());
    armature.AddEventListener(kStrike, twice.Listener());
    armature.AddEventListener(kStrike, twice.Listener());
    first.then = [&](const ArmatureEvent&) {
        armature.RemoveEventListener(kStrike, first.Listener());
        armature.RemoveEventListener(kStrike, second.Listener());
        armature.AddEventListener(kStrike, late.Listener());
    };

    armature.Play("attack", 2);
    Step(2); // both strikes in one frame

    const std::vector<std::string> oneStrike = {"attack: attackTrigger"};
    EXPECT_EQ(first.events, oneStrike);
    EXPECT_TRUE(second.events.empty());
    EXPECT_EQ(late.events, oneStrike) << "the second strike";
    EXPECT_EQ(twice.events, std::vector<std::string>(2, oneStrike[0])) << "once each strike";
}

// A listener taken out and put back during one delivery is a new listener: it misses the rest
// of that delivery and hears the next one, once.
TEST_F(ArmatureTest, AListenerTakenOutAndBackDuringADeliveryHearsFromTheNextEventOn) {
    constexpr ArmatureEventType kStrike = ArmatureEventType::FrameEvent;
    Armature& armature = Make();
    Heard first;
    Heard second;
    armature.AddEventListener(kStrike, first.Listener());
    armature.AddEventListener(kStrike, second.Listener());
    bool once = true;
    first.then = [&](const ArmatureEvent&) {
        if (!std::exchange(once, false)) return;
        armature.RemoveEventListener(kStrike, second.Listener());
        armature.AddEventListener(kStrike, second.Listener());
    };

    armature.Play("attack", 2);
    Step(2); // both strikes in one frame

    const std::vector<std::string> oneStrike = {"attack: attackTrigger"};
    EXPECT_EQ(first.events, std::vector<std::string>(2, oneStrike[0]));
    EXPECT_EQ(second.events, oneStrike) << "the second strike alone";
}

// The way an effect chains its animations: on the end of one, it plays the next.
TEST_F(ArmatureTest, AListenerMayPlayTheNextAnimationWhenOneCompletes) {
    Armature& armature = Make();
    Heard heard;
    heard.ListenTo(armature);
    heard.then = [&armature](const ArmatureEvent& event) {
        if (event.type == ArmatureEventType::Complete) armature.Play("walk");
    };
    armature.Play("attack");

    StepFrames(60 + 30);

    EXPECT_EQ(heard.events, (std::vector<std::string>{"attack: attackTrigger", "attack: complete",
                                                      "walk: step"}));
    EXPECT_EQ(armature.LastAnimationName(), "walk");
}

TEST_F(ArmatureTest, TimeScaleZeroFreezesPoseFadesAndEventsAndTwoDoublesTheSpeed) {
    Armature& armature = Make();
    Heard heard;
    heard.ListenTo(armature);
    armature.Play("walk");
    armature.FadeIn("attack", 0.5f);
    Step(0.25);
    const Vector3 frozenAt = ArmAt(armature);

    armature.SetTimeScale(0);
    StepFrames(600);
    EXPECT_EQ(ArmAt(armature), frozenAt);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FLOAT_EQ(armature.TimeScale(), 0);

    armature.SetTimeScale(2);
    Step(0.125);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"attack: attackTrigger"}));
    support::ExpectNear(ArmAt(armature), {2.5f, 0, 0}, "all attack, at 0.5 s");
    Step(0.25);
    EXPECT_TRUE(armature.IsCompleted());

    Armature& fromTemplate = Make({{"timeScale", 2}});
    fromTemplate.Play("attack");
    Step(0.5);
    EXPECT_TRUE(fromTemplate.IsCompleted());
}

// A hit enemy is tinted red: the tint multiplies each slot's own colour and whatever its
// animation makes of it, and lasts until it is taken off.
TEST_F(ArmatureTest, TheColourMultipliesEverySlotsOwnColour) {
    Armature& armature = Make();

    armature.SetColor(1, 0, 0, 0.5f);
    EXPECT_EQ(armature.Slot("front")->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(armature.Slot("back")->color, Color(1, 0, 0, 0.25f));
    armature.Play("walk");
    Step(0.5);
    support::ExpectNear(armature.Slot("back")->color, {0.5f, 0, 0, 0.25f}, "tinted while walking");

    armature.SetColor(1, 1, 1, 1);
    support::ExpectNear(armature.Slot("back")->color, {0.5f, 0.5f, 0.5f, 0.5f}, "untinted");
}

// The game reads the lane back from the layer's name, and puts effects one order above.
TEST_F(ArmatureTest, SortingGoesToEverySlotFromTheTemplateAndFromCode) {
    Armature& armature = Make({{"sortingLayer", "Enemy2"}, {"sortingOrder", 7}});
    const auto slotSorting = [&armature] {
        std::vector<std::pair<std::string, int>> sorting;
        for (const char* slot : {"back", "front"}) {
            sorting.emplace_back(armature.Slot(slot)->sortingLayerName,
                                 armature.Slot(slot)->sortingOrder);
        }
        return sorting;
    };
    using Sorting = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(slotSorting(), (Sorting{{"Enemy2", 7}, {"Enemy2", 7}}));

    armature.SetSortingLayer("Enemy3");
    armature.SetSortingOrder(40);

    EXPECT_EQ(armature.SortingLayer(), "Enemy3");
    EXPECT_EQ(armature.SortingOrder(), 40);
    EXPECT_EQ(slotSorting(), (Sorting{{"Enemy3", 40}, {"Enemy3", 40}}));
}

// A pool copies a live enemy; the copy's armature makes its own bones and slots, so the copy
// must not bring the original's along.
TEST_F(ArmatureTest, ACopiedArmatureObjectHasExactlyOneSetOfSlots) {
    GameObject& enemy = Build(json::parse(R"({
        "name": "enemy01", "children": [{"name": "model", "children": [{"name": "Armature",
            "components": [{"type": "Armature", "file": "Armature/figure"}]}]}]
    })"));
    Armature& original = *enemy.GetComponentInChildren<Armature>(true);
    original.SetSortingLayer("Enemy4");
    original.Play("walk");

    GameObject& copy = ObjectBuilder::Copy(enemy, nullptr);
    GameObject& copyOfCopy = ObjectBuilder::Copy(copy, nullptr);

    for (GameObject* object : {&enemy, &copy, &copyOfCopy}) {
        const GameObject& model = *object->Find("model/Armature");
        ASSERT_EQ(model.ChildCount(), 1u) << "slots, once";
        EXPECT_EQ(model.Find("slots")->ChildCount(), 2u);
        EXPECT_EQ(object->GetComponentsInChildren<SpriteRenderer>(true).size(), 2u);
        EXPECT_EQ(object->GetComponentsInChildren<Armature>(true).size(), 1u);
    }
    Armature& copied = *copy.GetComponentInChildren<Armature>(true);
    EXPECT_EQ(copied.Slot("front")->sortingLayerName, "Enemy4");
    EXPECT_EQ(copied.LastAnimationName(), "") << "a copy starts still";
}

// An effect's parent may play its armature as it is switched on, before the armature has woken.
TEST_F(ArmatureTest, AnArmatureAskedToPlayBeforeItWakesReadsItsFileThen) {
    GameObject& effect = Build(json::parse(R"({
        "name": "bulletFire", "active": false, "children": [{"name": "Armature",
            "components": [{"type": "Armature", "file": "Armature/figure.json"}]}]
    })"));
    Armature& armature = *effect.GetComponentInChildren<Armature>(true);

    EXPECT_EQ(armature.AnimationNames().front(), "walk");
    EXPECT_TRUE(armature.Play("attack"));
    effect.SetActive(true);
    Step(1);

    EXPECT_TRUE(armature.IsCompleted());
    EXPECT_EQ(effect.Find("Armature/slots")->ChildCount(), 2u);
}

TEST_F(ArmatureTest, AnUnknownAnimationIsLoggedAndLeavesThePlayAlone) {
    Armature& armature = Make();
    armature.Play("walk");

    EXPECT_FALSE(armature.Play("jump"));
    EXPECT_FALSE(armature.FadeIn("jump"));

    EXPECT_EQ(armature.LastAnimationName(), "walk");
    EXPECT_EQ(world.GetRunner().GetLog().Messages(engine::LogType::Error),
              (std::vector<std::string>(2, "Armature Armature/figure has no animation \"jump\"")));
}

// The figure the game ships for trying armatures out: its attack strikes at its own frame and
// completes at its end, and a time scale of 0 holds it anywhere in between.
class ShippedFigureTest : public ::testing::Test {
protected:
    ShippedFigureTest()
        : resources(engine::Resources::LocateDataFolder(std::nullopt)) {}

    Armature& Make() {
        const json description = json::parse(R"({"name": "slime", "components": [
            {"type": "Armature", "file": "Armature/test_figure"}]})");
        GameObject& object =
            ObjectBuilder(runner.GetScene(), "Modul/slime.json").Build(description);
        return *object.GetComponent<Armature>();
    }

    // The frame, counting from 1, in which playback at 60 frames a second reaches `time`.
    static int FrameReaching(float time) {
        return static_cast<int>(std::ceil(time * 60 - engine::Time::kTolerance));
    }

    support::SceneRunner runner;
    engine::Resources resources;
};

TEST_F(ShippedFigureTest, AttackStrikesAtItsFrameCompletesAtItsEndAndTimeScaleZeroFreezesIt) {
    Armature& armature = Make();
    const auto& attack = *engine::ArmatureLibrary::Of(runner.GetScene())
                              .Get("Armature/test_figure")
                              .FindAnimation("attack");
    ASSERT_EQ(attack.events.size(), 1u);
    ASSERT_EQ(attack.events[0].name, "attackTrigger");
    EXPECT_EQ(armature.AnimationNames(), (std::vector<std::string>{"run", "attack", "idle"}));

    Heard heard;
    heard.ListenTo(armature);
    armature.Play("attack", 1);
    const int strikeFrame = FrameReaching(attack.events[0].time);
    runner.StepFrames(strikeFrame - 1);
    EXPECT_TRUE(heard.events.empty());

    armature.SetTimeScale(0);
    runner.StepFrames(300);
    EXPECT_TRUE(heard.events.empty()) << "frozen just short of the strike";
    armature.SetTimeScale(1);

    runner.StepFrame();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"attack: attackTrigger"}));
    runner.StepFrames(FrameReaching(attack.duration) - strikeFrame - 1);
    EXPECT_FALSE(armature.IsCompleted());
    runner.StepFrame();
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"attack: attackTrigger", "attack: complete"}));
    EXPECT_TRUE(armature.IsCompleted());
}

} // namespace
