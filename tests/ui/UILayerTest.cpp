/*
 * Exercises the interface layer through its shared instance: the input blocker, the loading icon,
 * the interface camera, the world-to-interface conversion and the finger pointer. Each test builds
 * its own game fixture before it asks for the instance, then moves time on by hand in seconds or
 * frames. Blocks are held by the id that enabling one returns, so tests can end a block early or
 * let it run out, and read the blocker object's active flag in between.
 */
#include "ui/UILayer.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/GameFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

namespace {

using support::GameFixture;
using td::UILayer;

bool Blocked() {
    return UILayer::Instance()->obj_blockInput->ActiveSelf();
}

TEST(UILayer, TheBlockerStaysUpWhileAnyBlockIsHeld) {
    GameFixture game;
    UILayer& layer = *UILayer::Instance();
    EXPECT_FALSE(Blocked());
    layer.InputBlock_Enable(1, false, 0, nullptr);
    const int longer = layer.InputBlock_Enable(3, false, 0, nullptr);
    EXPECT_TRUE(Blocked());
    game.StepSeconds(1.5);
    EXPECT_TRUE(Blocked()) << "the 3 s block still holds";
    // Two of the three seconds are now gone, so the longer block still has one left and it is the
    // disable below that drops the blocker.
    game.StepSeconds(0.5);
    layer.InputBlock_Disable(longer);
    EXPECT_FALSE(Blocked()) << "the last block ended early drops the blocker at once";
    // Ending the same block twice, or removing an id that was not handed out here, must leave the
    // blocker down and do no harm.
    layer.InputBlock_Disable(longer);
    layer.RemoveInputBlock(12345);
    EXPECT_FALSE(Blocked());
}

TEST(UILayer, ABlockThatRunsOutCallsBackOnceBeforeTheBlockerDropsAndAnEndedOneNever) {
    GameFixture game;
    UILayer& layer = *UILayer::Instance();
    int expired = 0;
    bool blockedWhenCalled = false;
    layer.InputBlock_Enable(1, false, 0, [&] {
        ++expired;
        // Sampled inside the callback, because by the time the stepping returns the blocker is
        // already down.
        blockedWhenCalled = Blocked();
    });
    int cancelled = 0;
    const int early = layer.InputBlock_Enable(2, false, 0, [&] { ++cancelled; });
    game.StepFrames(1);
    layer.InputBlock_Disable(early);
    // Three seconds outlast both blocks, so the ended one would have called back by now if it were
    // still counted.
    game.StepSeconds(3);
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(blockedWhenCalled);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(Blocked());
}

TEST(UILayer, TheLoadingIconTurnsOnceOverTheWholeBlockAtTheAskedHeight) {
    GameFixture game;
    UILayer& layer = *UILayer::Instance();
    layer.InputBlock_Enable(10, true, 45, nullptr);
    EXPECT_TRUE(layer.ani_loadingIcon->GetGameObject().ActiveSelf());
    // The speed is one over the block's length: 1 / 10 s = 0.1.
    EXPECT_FLOAT_EQ(layer.ani_loadingIcon->Speed(), 0.1f);
    EXPECT_EQ(layer.tran_loadingIcon->LocalPosition(), engine::Vector3(0, 45, 0));
    // The ten-second block is still held here, yet the newer one, which asks for no icon, hides
    // it.
    layer.InputBlock_Enable(1, false, 0, nullptr);
    EXPECT_FALSE(layer.ani_loadingIcon->GetGameObject().ActiveSelf())
        << "the icon shows what the latest block asked for";
}

TEST(UILayer, NarrowerScreensWidenTheInterfaceCameraOnly) {
    struct Case {
        int width, height;
        float size;
    };
    // The sizes follow 667 / (width / height), with 375 as the floor: 1024x768 gives 667 / 1.3333
    // = 500.25, while 2000x1000 would give 333.5 and stays at 375.
    const Case cases[] = {
        {1024, 768, 500.245f},
        {1920, 1080, 375.187f},
        {1334, 750, 375},
        {2000, 1000, 375},
    };
    for (const Case& c : cases) {
        GameFixture game;
        game.Device().SetScreenSize(c.width, c.height);
        UILayer::Instance()->ResolutionAdaptor();
        EXPECT_NEAR(UILayer::Instance()->UICamera->orthographicSize, c.size, 0.01f)
            << c.width << "x" << c.height;
    }
}

// On the design screen one battle unit is a hundred interface units.
TEST(UILayer, WorldToUIGoesThroughTheScreen) {
    GameFixture game;
    // The depth of 5 does not carry over: the result lies at z 0.
    support::ExpectNear(UILayer::Instance()->WorldToUI({3.335f, 1.875f, 5}), {333.5f, 187.5f, 0},
                        "top right quarter");
    support::ExpectNear(UILayer::Instance()->WorldToUI({-6.67f, -3.75f, 0}), {-667, -375, 0},
                        "bottom left corner");
}

TEST(UILayer, TheBlockerSwallowsPointerEventsWhileItIsUp) {
    // Past the consent dialog and the start-up screens, so that only the button is there.
    support::BattleFixture battle;
    GameFixture& game = battle.Game();
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "btn_play.json");
    engine::GameObject& object =
        builder.Build(nlohmann::json::parse(R"({"name": "btn_play", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Image"}, {"type": "Button"}]})"),
                      &UILayer::Instance()->NormalLayer->GetGameObject());
    int clicks = 0;
    object.GetComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
    // Press and release each get a frame of their own, so that the game sees both.
    const auto tap = [&game] {
        game.PointerDown({667, 375});
        game.StepFrames(1);
        game.PointerUp();
        game.StepFrames(1);
    };
    tap();
    EXPECT_EQ(clicks, 1);
    UILayer::Instance()->InputBlock_Enable(1, false, 0, nullptr);
    tap();
    EXPECT_EQ(clicks, 1) << "blocked";
    game.StepSeconds(1);
    tap();
    EXPECT_EQ(clicks, 2) << "the block ran out";
}

TEST(UILayer, ThePointerIsOneForGoodAboveTheLayers) {
    GameFixture game;
    UILayer& layer = *UILayer::Instance();
    engine::GameObject* finger = layer.GetUIFingerObject();
    // Stops the test here on null, since the checks below dereference the pointer.
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(layer.GetUIFingerObject(), finger);
    const engine::GameObject& root = layer.GetGameObject();
    EXPECT_EQ(finger->Parent(), &root);
    EXPECT_EQ(root.Child(root.ChildCount() - 1), finger) << "above the layers";
    layer.SetUIFingerActive(true);
    EXPECT_TRUE(finger->ActiveSelf());
    layer.SetUIFingerActive(false);
    EXPECT_FALSE(finger->ActiveSelf());
}

} // namespace
