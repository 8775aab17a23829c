/*
 * Drives two windows through opening and closing, frame by frame, and checks their state, the
 * input block, the close callbacks and the warnings logged on the way. UI_Loading has an
 * animation, so its changes take time and block input; UI_Resolution has none and changes at once.
 * Time moves only when a test steps the game, which lets the tests look just before and just after
 * a limit.
 */
#include "ui/BaseUI.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "gamesupport/GameFixture.h"
#include "ui/CameraManager.h"
#include "ui/UILayer.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using support::GameFixture;
using td::UI_Loading;
using td::UI_Resolution;
using td::UIState;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest makes a new fixture object for each test, so every test starts with a game of its
// own.
class BaseUITest : public testing::Test {
protected:
    std::vector<std::string> Marks() const {
        return game.GetLog().Messages(engine::LogType::Warning);
    }
    static bool Blocked() { return td::UILayer::Instance()->obj_blockInput->ActiveSelf(); }
    // Frames until input comes back, at most `limit`.
    int FramesBlocked(int limit) {
        // A result equal to `limit` can mean that input was still blocked when counting stopped.
        int frames = 0;
        while (Blocked() && frames < limit) {
            game.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    GameFixture game;
};

// The opening clip lasts 0.25 s: input comes back once 0.9 of it has played.
TEST_F(BaseUITest, AWindowOpensUnderAnInputBlockAndClosesWithItsAnimation) {
    UI_Loading* window = UI_Loading::Show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->UIState, UIState::Showing);
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->GetGameObject().Parent(),
              &td::UILayer::Instance()->TipsLayer->GetGameObject());
    EXPECT_TRUE(Blocked());
    const int opening = FramesBlocked(120);
    // 0.9 of 0.25 s is 0.225 s, or 13.5 frames at 60 a second; the bounds leave a little room
    // around that.
    EXPECT_GE(opening, 13);
    EXPECT_LE(opening, 16);

    int closed = 0;
    window->RegisterCloseCallback([&closed] { ++closed; });
    window->AnimationClose();
    EXPECT_EQ(window->UIState, UIState::Hiding);
    EXPECT_TRUE(Blocked());
    // Looks once inside the closing animation, at 0.1 s, and once after it, at 0.4 s in all.
    game.StepSeconds(0.1);
    EXPECT_EQ(closed, 0) << "not before the closing animation ends";
    game.StepSeconds(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(window->UIState, UIState::Hide);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Blocked());
    EXPECT_THAT(Marks(), IsEmpty());

    EXPECT_EQ(UI_Loading::Show(), window) << "the same window comes back";
    game.StepSeconds(0.5);
    window->AnimationClose();
    game.StepSeconds(0.5);
    // The second close finds no callback left, since the first one used it up; a window that comes
    // back needs it registered again.
    EXPECT_EQ(closed, 1) << "a close callback runs once";
}

TEST_F(BaseUITest, MisuseIsMarkedOnceAndOtherwiseIgnored) {
    UI_Loading* window = UI_Loading::Show();
    // The window is already showing, so this call gives the first mark and still returns the
    // window.
    EXPECT_EQ(UI_Loading::Show(), window);
    window->AnimationClose();
    // The first AnimationClose was accepted although the window was still opening; this second one
    // gives the second mark.
    window->AnimationClose();
    EXPECT_EQ(window->UIState, UIState::Hiding);
    // Wrong again, but its text would equal the first mark, and a repeated mark is not logged a
    // second time.
    UI_Loading::Show();
    game.StepSeconds(1);
    EXPECT_EQ(window->UIState, UIState::Hide) << "a show while closing does not stop the close";
    // The window is hidden by now, so this gives the third mark, and the Close after it adds none.
    window->Close();
    window->Close();
    EXPECT_THAT(Marks(), ElementsAre("UI_Loading，不在Hide状态时被调用DoShow",
                                     "UI_Loading，不在Show状态时被调用AnimationClose",
                                     "UI_Loading，在Hide状态时被调用Close"));
}

TEST_F(BaseUITest, AnAnimationThatNeverEndsIsCutOffAfterOneSecond) {
    UI_Loading* window = UI_Loading::Show();
    engine::Animator& animator = *window->GetGameObject().GetComponent<engine::Animator>();
    // At speed 0 the clip stays where it is, so only the time limit can end the block.
    animator.SetSpeed(0);
    // One second is 60 frames, and the limit is passed on the next. The cap of 200 is far enough
    // off not to be what stops the count.
    EXPECT_EQ(FramesBlocked(200), 61);
    window->AnimationClose();
    // The checks at 0.95 s and 1.05 s stand on either side of the one-second limit.
    game.StepSeconds(0.95);
    EXPECT_EQ(window->UIState, UIState::Hiding);
    game.StepSeconds(0.1);
    EXPECT_EQ(window->UIState, UIState::Hide);
    // Opening and closing each have their own limit and their own mark, so one stuck animator
    // leaves two.
    EXPECT_THAT(Marks(), ElementsAre("IE_OnShowInputBlock时BlockInput超过1秒，UI_Loading",
                                     "HideOnCloseAniEnd时BlockInput超过1秒，UI_Loading"));
}

TEST_F(BaseUITest, AWindowWithoutAnimationOpensFreelyAndClosesAtOnce) {
    UI_Resolution* window = UI_Resolution::Show();
    EXPECT_FALSE(Blocked());
    std::vector<std::string> order;
    window->RegisterCloseCallback([&order] { order.push_back("first"); });
    window->RegisterCloseCallback([&order] { order.push_back("second"); });
    window->AnimationClose();
    EXPECT_EQ(window->UIState, UIState::Hide);
    // Callbacks run in the order they were registered.
    EXPECT_THAT(order, ElementsAre("first", "second"));
    // Asking for an animation the window lacks is marked, yet the window still closes.
    EXPECT_THAT(
        Marks(),
        ElementsAre("UI_Resolution，没有Animator或AnimatorController但调用了AnimationClose"));
}

TEST_F(BaseUITest, ACallbackTakenBackBeforeTheCloseNeverRuns) {
    UI_Resolution* window = UI_Resolution::Show();
    int kept = 0;
    int taken = 0;
    // Only the address matters: it is the key by which a callback is registered and taken back.
    const int owner = 0;
    window->RegisterCloseCallback([&kept] { ++kept; });
    window->RegisterCloseCallback([&taken] { ++taken; }, &owner);
    window->UnRegisterCloseCallback(&owner);
    window->Close();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(taken, 0);
}

TEST_F(BaseUITest, TheScreenFittingWindowFitsBothCamerasAfterASecondAndCloses) {
    // A 4:3 screen, narrower in shape than the 1334 x 750 design, so the cameras have to show more
    // height to keep the width.
    game.Device().SetScreenSize(1024, 768);
    UI_Resolution* window = UI_Resolution::Show();
    bool menuShown = false;
    window->RegisterCloseCallback([&menuShown] { menuShown = true; });
    game.StepSeconds(2);
    EXPECT_FALSE(menuShown) << "it waits to be told to start";
    window->StartAdapt();
    // The checks at 0.9 s and 1.05 s after StartAdapt enclose the one-second delay.
    game.StepSeconds(0.9);
    EXPECT_FALSE(menuShown);
    game.StepSeconds(0.15);
    EXPECT_TRUE(menuShown);
    // Half the design width, 667 units, divided by the screen's 1024 / 768 gives 500.25. The main
    // camera's size grows by the same ratio, from 3.75 to 5.0025.
    EXPECT_NEAR(td::UILayer::Instance()->UICamera->orthographicSize, 500.25f, 0.01f);
    EXPECT_NEAR(engine::Camera::Main()->orthographicSize, 5.0025f, 0.001f);
}

} // namespace
