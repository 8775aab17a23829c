/*
 * Drives the pointer and key handling of the interface from simulated input to the listeners that
 * hear it. Each test builds objects from JSON in a world of its own, presses, moves and releases
 * at canvas points, then compares click counters or lists of heard events. Two questions run
 * through the tests: which graphic lies on top at a point, and which handler, on that graphic's
 * object or above it, takes the press. What is built later at the same level lies on top, so the
 * order of the Build calls is part of each test's setup.
 */
#include "engine/EventSystem.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Error.h"
#include "engine/EventTrigger.h"
#include "engine/Graphic.h"
#include "engine/ObjectBuilder.h"
#include "engine/PointerHandler.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using engine::EventSystem;
using engine::EventTriggerType;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;
using support::Node;
using support::Rect;

const json kImage = {{"type", "Image"}};
const json kButton = {{"type", "Button"}};

// Anchors from 0 to 1 with no extra size stretch the image over its whole parent. It has no
// handler, so it can cover what was built before it without answering a press itself.
json FullScreen(const std::string& name, bool active = true) {
    json node = Node(name, {{{"type", "RectTransform"},
                             {"anchorMin", {0, 0}},
                             {"anchorMax", {1, 1}},
                             {"sizeDelta", {0, 0}}},
                            kImage});
    node["active"] = active;
    return node;
}

// Keeps the order of the hits, since the tests compare top-most first.
std::vector<std::string> Names(const std::vector<engine::Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const engine::Graphic* graphic : graphics)
        names.push_back(graphic->GetGameObject().Name());
    return names;
}

// A new counter of the button's clicks; the deque keeps earlier counters where they are.
int& CountClicks(support::UIWorld& ui, std::string_view path, std::deque<int>& counters) {
    // The listener keeps a reference to this counter, so the deque has to outlive any click the
    // button may still get.
    int& count = counters.emplace_back(0);
    ui.Get<engine::Button>(path).onClick.Add([&count] { ++count; });
    return count;
}

// Notes what it hears, as a game behaviour that handles presses itself would act on it.
class Pressable final : public engine::Behaviour, public engine::PointerHandler {
public:
    // The events in the order they came, never emptied here, so a later check sees the earlier
    // presses too.
    std::vector<std::string> heard;

    void OnPointerDown(const engine::PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { heard.push_back("click"); }
};

TEST(EventSystem, ARaycastListsTheTargetsUnderAPointTopMostFirst) {
    support::UIWorld ui;
    json hidden = Node("hidden", {Rect({0, 0}, {400, 400}), kImage});
    hidden["active"] = false;
    // The squares a and b overlap: a covers x from -80 to 20 and b from -20 to 80. The child's
    // position is relative to a, so it covers x from -40 to -20. The last four nodes all lie over
    // the middle, and each has its own reason not to be hit: no image, not a raycast target,
    // switched off, or inactive.
    ui.Build(Node(
        "back", {Rect({0, 0}, {400, 400}), kImage},
        {Node("a", {Rect({-30, 0}, {100, 100}), kImage},
              {Node("aChild", {Rect({0, 0}, {20, 20}), kImage})}),
         Node("b", {Rect({30, 0}, {100, 100}), kImage}),
         Node("label", {Rect({0, 0}, {400, 400}), {{"type", "Text"}}}),
         Node("passThrough",
              {Rect({0, 0}, {400, 400}), {{"type", "Image"}, {"raycastTarget", false}}}),
         Node("switchedOff", {Rect({0, 0}, {400, 400}), {{"type", "Image"}, {"enabled", false}}}),
         hidden}));
    // A canvas made later but sorted below the first, with its own camera.
    GameObject& popup =
        engine::ObjectBuilder(ui.World().GetScene(), "Popup.json")
            .Build(Node("Popup", {{{"type", "Canvas"}, {"sortingOrder", -1}}},
                        {Node("UICamera", {{{"type", "Camera"}, {"orthographicSize", 375}}}),
                         Node("popupImage", {Rect({150, 150}, {20, 20}), kImage})}));
    ui.Runner().StepFrame();

    struct Case {
        Vector3 point;
        std::vector<std::string> hits;
    };
    // At x 0 both squares are hit, and b comes first as the later sibling. At x -30 b is missed,
    // and the child comes before its parent. At 150, 150 the popup's image is hit as well but
    // comes last, because its canvas sorts at -1. 300 is outside the backdrop, which ends at 200.
    const Case cases[] = {
        {{0, 0}, {"b", "a", "back"}},
        {{-30, 0}, {"aChild", "a", "back"}},
        {{150, 150}, {"back", "popupImage"}},
        {{100, -150}, {"back"}},
        {{300, 300}, {}},
    };
    for (const Case& c : cases) {
        const Vector3 screen = support::UIWorld::Screen(c.point);
        EXPECT_EQ(Names(EventSystem::Current().RaycastAll(screen)), c.hits)
            << c.point.x << ", " << c.point.y;
    }
    // No frame is stepped after the change, so the sorting order has to be read when the raycast
    // is made and not remembered from the frame before.
    popup.GetComponent<engine::Canvas>()->sortingOrder = 1;
    EXPECT_EQ(Names(EventSystem::Current().RaycastAll(support::UIWorld::Screen({150, 150}))),
              (std::vector<std::string>{"popupImage", "back"}));
}

TEST(EventSystem, ACanvasGroupThatLetsThePointerThroughTakesItsWholeBranchOutOfRaycasts) {
    support::UIWorld ui;
    // The inner group blocks raycasts itself, yet that does not bring it back: one group above it
    // that lets the pointer through is enough to take out the branch.
    ui.Build(Node("back", {Rect({0, 0}, {400, 400}), kImage},
                  {Node("group",
                        {Rect({0, 0}, {100, 100}),
                         kImage,
                         {{"type", "CanvasGroup"}, {"blocksRaycasts", false}}},
                        {Node("inner", {Rect({0, 0}, {50, 50}),
                                        kImage,
                                        {{"type", "CanvasGroup"}, {"blocksRaycasts", true}}})})}));
    const Vector3 centre = support::UIWorld::Screen({0, 0});
    EXPECT_EQ(Names(EventSystem::Current().RaycastAll(centre)), std::vector<std::string>{"back"});

    // With both groups blocking, the branch is back at once, the deepest object first.
    ui.Get<engine::CanvasGroup>("back/group").blocksRaycasts = true;
    EXPECT_EQ(Names(EventSystem::Current().RaycastAll(centre)),
              (std::vector<std::string>{"inner", "group", "back"}));
}

// A button with an icon off its centre, over a backdrop that handles nothing.
class ButtonTest : public ::testing::Test {
protected:
    // The backdrop is built first so that it lies under the button. A press beside the button
    // therefore still hits a graphic, but one without a handler.
    void SetUp() override {
        ui.Build(FullScreen("backdrop"));
        ui.Build(Node("btn", {Rect({0, 0}, {100, 50}), kImage, kButton},
                      {Node("icon", {Rect({30, 0}, {20, 20}), kImage})}));
    }

    support::UIWorld ui;
    std::deque<int> counters;
};

TEST_F(ButtonTest, ItClicksWhenThePointerGoesDownAndComesUpOnIt) {
    struct Case {
        const char* what;
        // The first point is where the pointer goes down, and any further ones are passed through
        // while it is held.
        std::vector<Vector3> pressedAt;
        Vector3 releasedAt;
        int clicks;
    };
    // What counts is where the pointer goes down and where it comes up, not the way between:
    // leaving to x 200 and coming back to 10 still clicks. The icon has no handler of its own, so
    // a press on it goes up to the button.
    const Case cases[] = {
        {"a tap", {{0, 0}}, {0, 0}, 1},
        {"a tap on its icon", {{30, 0}}, {30, 0}, 1},
        {"released off it", {{0, 0}}, {200, 0}, 0},
        {"released on another button", {{0, 0}}, {0, 150}, 0},
        {"pressed off it", {{200, 0}}, {0, 0}, 0},
        {"moved off and back before the release", {{0, 0}, {200, 0}}, {10, 0}, 1},
    };
    ui.Build(Node("other", {Rect({0, 150}, {100, 50}), kImage, kButton}));
    for (const Case& c : cases) {
        int& clicks = CountClicks(ui, "btn", counters);
        ui.Press(c.pressedAt.front());
        // This starts with the press point again, which moves nothing, so that a tap and a drag
        // can share one loop.
        for (const Vector3& point : c.pressedAt) ui.MoveTo(point);
        ui.Release(c.releasedAt);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // Dropping the listeners leaves the next case with its own counter alone. Without this,
        // the counters of earlier cases would go on counting too.
        ui.Get<engine::Button>("btn").onClick = {};
    }
}

TEST_F(ButtonTest, AKeyTapsTheTopMostButtonAnsweringItThatAFingerCouldReach) {
    // The build order decides who is covered: pause first, the veil over it, then resume over the
    // veil. The veil and resume start inactive, so at first pause can be reached.
    ui.Build(
        Node("pause",
             {Rect({-300, 0}, {80, 80}), kImage, {{"type", "Button"}, {"keys", {"P", "Space"}}}}));
    ui.Build(FullScreen("veil", false));
    ui.Build(
        Node("resume", {Rect({300, 0}, {80, 80}), kImage, {{"type", "Button"}, {"keys", {"P"}}}}));
    ui.Find("resume").SetActive(false);
    const int& pause = CountClicks(ui, "pause", counters);
    const int& resume = CountClicks(ui, "resume", counters);
    // Each key press gets a frame of its own: the key is handed to the input, the input begins a
    // new frame, and the scene is stepped so that the press is acted on before the counters are
    // read.
    const auto press = [this](engine::Key key) {
        ui.GetInput().PressKey(key);
        ui.GetInput().BeginFrame();
        ui.Runner().StepFrame();
    };

    press(engine::Key::P);
    press(engine::Key::Space);
    press(engine::Key::F);
    // P and Space give one click each and F gives none, which makes 2.
    EXPECT_EQ(pause, 2) << "each of its keys, and no other";

    ui.Find("veil").SetActive(true);
    ui.Find("resume").SetActive(true);
    // P belongs to both buttons, but pause is now under the veil, so resume alone clicks. Space
    // belongs to pause only and must not fall to resume, so the counters stay at 2 and 1.
    press(engine::Key::P);
    press(engine::Key::Space);
    EXPECT_EQ(pause, 2) << "the veil covers it";
    EXPECT_EQ(resume, 1) << "the key is its own, and Space is not";

    ui.Find("resume").SetActive(false);
    press(engine::Key::P);
    EXPECT_EQ(resume, 1) << "a hidden button hears no key";
}

TEST(ButtonKeys, AKeyNameThatIsNoKeyIsABrokenTemplate) {
    support::UIWorld ui;
    // The key names are checked while the object is built, so a wrong one shows up before any key
    // is pressed.
    EXPECT_THROW(
        ui.Build(
            Node("btn", {Rect({0, 0}, {80, 80}), kImage, {{"type", "Button"}, {"keys", {"Q"}}}})),
        std::exception);
}

TEST_F(ButtonTest, ATapBetweenTwoFramesStillClicks) {
    const int& clicks = CountClicks(ui, "btn", counters);
    // The pointer is set down directly on the input and no frame is stepped before the release, so
    // a press that is over so soon must not be lost.
    ui.GetInput().SetPointer(support::UIWorld::Screen({0, 0}), true);
    ui.Release({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OnlyTheTopMostTargetTakesThePressSoABlockerSwallowsIt) {
    ui.Build(Node("over", {Rect({0, 0}, {100, 50}), kImage, kButton}));
    // Being hit by the raycast is enough to take the press. The blocker handles nothing, yet the
    // press does not go on to the buttons below it.
    ui.Build(FullScreen("obj_blockInput", false));
    const int& under = CountClicks(ui, "btn", counters);
    const int& over = CountClicks(ui, "over", counters);

    ui.Tap({0, 0});
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);

    ui.Find("obj_blockInput").SetActive(true);
    ui.Tap({0, 0});
    EXPECT_EQ(over, 1) << "the blocker is on top";
    // The pointer counts as over the interface even when the graphic under it has no handler.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI());

    ui.Find("obj_blockInput").SetActive(false);
    ui.Tap({0, 0});
    EXPECT_EQ(over, 2);
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableTakesThePressButDoesNotClick) {
    ui.Build(Node("window", {Rect({0, 0}, {400, 400}), {{"type", "CanvasGroup"}}},
                  {Node("over", {Rect({0, 0}, {100, 50}), kImage, kButton})}));
    const int& under = CountClicks(ui, "btn", counters);
    const int& over = CountClicks(ui, "window/over", counters);

    // The two ways of switching a button off are tried one at a time: first its own flag, then,
    // with that flag back on, the flag of the group above it. In both, the button still takes the
    // press, so neither counter moves.
    ui.Get<engine::Button>("window/over").interactable = false;
    ui.Tap({0, 0});
    ui.Get<engine::Button>("window/over").interactable = true;
    ui.Get<engine::CanvasGroup>("window").interactable = false;
    ui.Tap({0, 0});
    EXPECT_EQ(over, 0);
    EXPECT_EQ(under, 0) << "the press never reached what lies below";

    // The group is still not interactable, but now it is left out of the raycast, so the press
    // reaches the button below for the first time.
    ui.Get<engine::CanvasGroup>("window").blocksRaycasts = false;
    ui.Tap({0, 0});
    EXPECT_EQ(under, 1) << "a group that lets the pointer through";
}

TEST_F(ButtonTest, APressWhoseButtonIsGoneBeforeTheReleaseEndsQuietly) {
    ui.Press({0, 0});
    // The pointer is still down when its target goes away, so both the move and the release meet a
    // press whose button no longer exists.
    ui.World().GetScene().Destroy(ui.Find("btn"));
    ui.MoveTo({0, 0});
    ui.Release({0, 0});

    // A new button in the same place shows that nothing of the broken press is left over to spoil
    // or double the next click.
    ui.Build(Node("again", {Rect({0, 0}, {100, 50}), kImage, kButton}));
    const int& clicks = CountClicks(ui, "again", counters);
    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

// Recycled between the press and the release (back in a pool and out again), the button is
// another button: the old press does not click it, a new one does.
TEST_F(ButtonTest, APressDoesNotClickAButtonRecycledBeforeTheRelease) {
    const int& clicks = CountClicks(ui, "btn", counters);
    ui.Press({0, 0});
    // The object stays at the same address and in the same place under the pointer, so comparing
    // those alone would let the old press click. The listener remains too, as the tap below shows,
    // so a count of 0 means that the press was dropped.
    ui.Find("btn").Recycle();
    ui.Release({0, 0});
    EXPECT_EQ(clicks, 0);

    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AListenerThatThrowsIsReportedAndTheOthersStillHear) {
    // The trigger and the button sit on one object and hear the same click. The trigger comes
    // first in the list, and its exception must not keep the click from the button.
    ui.Build(Node("both", {Rect({0, 0}, {100, 50}), kImage, {{"type", "EventTrigger"}}, kButton}));
    ui.Get<engine::EventTrigger>("both").On(EventTriggerType::PointerClick).Add([] {
        throw engine::Error("the trigger broke");
    });
    const int& clicks = CountClicks(ui, "both", counters);

    ui.Tap({0, 0});

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.Runner().GetLog().Messages(engine::LogType::Exception),
              std::vector<std::string>{"the trigger broke"});
}

TEST_F(ButtonTest, PointerEventsReachTheInterfaceBeforeTheFramesOtherUpdates) {
    support::Journal& journal = ui.Runner().GetJournal();
    ui.Runner().Record(ui.World().GetScene().CreateObject("game"), "game");
    // This frame gets the recorder's first entries over with. They are thrown away with those of
    // the press by the Take below, so the final comparison sees the release alone.
    ui.Runner().StepFrame();
    ui.Get<engine::Button>("btn").onClick.Add([&journal] { journal.Add("click"); });
    ui.Press({0, 0});
    journal.Take();

    ui.Release({0, 0});
    // The click has to come first, so that the updates of the same frame can already act on what
    // it changed.
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"click", "game.Update", "game.LateUpdate"}));
}

TEST(EventTrigger, ItHearsThePointerGoDownComeUpAndClick) {
    struct Case {
        const char* what;
        Vector3 pressedAt;
        Vector3 releasedAt;
        std::vector<std::string> heard;
    };
    // The up event goes to whoever took the press, even when the pointer comes up elsewhere, while
    // a click needs both ends on the object. A press that began elsewhere gives nothing, not even
    // an up.
    const Case cases[] = {
        {"a tap", {0, 0}, {0, 0}, {"down", "up", "click"}},
        {"released off it", {0, 0}, {200, 0}, {"down", "up"}},
        {"pressed off it", {200, 0}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        support::UIWorld ui;
        ui.Build(Node("btn_finger", {Rect({0, 0}, {100, 50}), kImage, {{"type", "EventTrigger"}}}));
        auto& trigger = ui.Get<engine::EventTrigger>("btn_finger");
        std::vector<std::string> heard;
        trigger.On(EventTriggerType::PointerDown).Add([&heard] { heard.push_back("down"); });
        trigger.On(EventTriggerType::PointerUp).Add([&heard] { heard.push_back("up"); });
        trigger.On(EventTriggerType::PointerClick).Add([&heard] { heard.push_back("click"); });

        ui.Press(c.pressedAt);
        ui.Release(c.releasedAt);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

TEST(PointerHandler, ABehaviourHearsThePressesOnItsObjectWhileItIsEnabled) {
    support::UIWorld ui;
    // The item lies inside the bar, and both can handle a press at the middle. The image on the
    // item is what the raycast hits, and the search for a handler goes up from there.
    ui.Build(Node("bar", {Rect({0, 0}, {400, 100}), kImage, kButton},
                  {Node("item", {Rect({0, 0}, {80, 80}), kImage})}));
    auto& item = ui.Runner().Add<Pressable>(ui.Find("bar/item"));
    std::deque<int> counters;
    const int& barClicks = CountClicks(ui, "bar", counters);

    ui.Tap({0, 0});
    EXPECT_EQ(item.heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(barClicks, 0) << "the nearest handler takes the press";

    // Only the behaviour is switched off. The item's image is still hit, but the press now climbs
    // to the bar's button, and the item's list stays at its three earlier entries.
    item.SetEnabled(false);
    ui.Tap({0, 0});
    EXPECT_EQ(item.heard.size(), 3u);
    EXPECT_EQ(barClicks, 1) << "a switched-off handler passes the press up";
}

} // namespace
