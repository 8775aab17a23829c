/*
 * Checks how touches on the screen become calls with points on the field. A listener joins the
 * press, hold and release lists and writes each call down in order; the tests then play a finger,
 * step frames and compare the record. Calls are made while frames run, so a touch without a
 * stepped frame leaves nothing to read.
 */
#include "battle/InputManager.h"

#include "gamesupport/BattleFixture.h"
#include "support/ExpectNear.h"
#include "gamesupport/GameFixture.h"
#include "ui/UILayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::GameFixture;
using td::InputManager;

// Writes down what it hears, in order, with the point and the flag.
struct Listener {
    struct Heard {
        std::string list;
        engine::Vector3 point;
        // Stays false for releases, whose handlers are given a point but no flag.
        bool overUI = false;
    };
    std::vector<Heard> heard;

    void Down(engine::Vector3 point, bool overUI) { heard.push_back({"down", point, overUI}); }
    void Held(engine::Vector3 point, bool overUI) { heard.push_back({"held", point, overUI}); }
    void Up(engine::Vector3 point) { heard.push_back({"up", point, false}); }
    void UpOnce(engine::Vector3 point) {
        // Takes itself off the list while that list is still being called, the case the release
        // test below is about. The entry is found again by the same object and method.
        InputManager::Instance()->OnUp.Remove({this, &Listener::UpOnce});
        heard.push_back({"up once", point, false});
    }
};

class InputManagerTest : public testing::Test {
protected:
    InputManagerTest() {
        game.StepFrames(1);
        InputManager& input = *InputManager::Instance();
        input.OnDown.Add({&listener, &Listener::Down});
        input.OnDownUpdate.Add({&listener, &Listener::Held});
        input.OnUp.Add({&listener, &Listener::Up});
    }

    // The middle of the 1334 x 750 screen is the middle of the field.
    static constexpr engine::Vector3 kMiddle{667, 375, 0};

    // Past the consent dialog and the start-up screens, so that nothing covers the field.
    support::BattleFixture battle;
    // Refers to the game inside battle, so battle has to be declared, and thus built, before it.
    GameFixture& game = battle.Game();
    Listener listener;
};

TEST_F(InputManagerTest, ATouchBeginsIsHeldAndEndsAtTheSamePointOnTheField) {
    game.PointerDown(kMiddle);
    game.StepFrames(2);
    game.PointerUp();
    game.StepFrames(1);
    // Two frames with the finger down give four calls in all: the first frame brings the press and
    // a hold, the second another hold, and the frame of the release only the release.
    ASSERT_EQ(listener.heard.size(), 4u);
    const char* order[] = {"down", "held", "held", "up"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(listener.heard[i].list, order[i]);
        EXPECT_NEAR(listener.heard[i].point.x, 0, 1e-4);
        EXPECT_NEAR(listener.heard[i].point.y, 0, 1e-4);
    }
    EXPECT_EQ(listener.heard[0].point.z, 0);
    EXPECT_EQ(listener.heard[1].point.z, 0);
}

TEST_F(InputManagerTest, ThePointFollowsTheFingerInWorldUnits) {
    game.PointerDown({0, 0, 0});
    game.StepFrames(1);
    game.PointerMove({1334, 750, 0});
    game.StepFrames(1);
    ASSERT_EQ(listener.heard.size(), 3u);
    // Half the field's height is the camera's size, 3.75; half its width follows the screen.
    support::ExpectNear(listener.heard[1].point, {-6.67f, -3.75f, 0}, "bottom left");
    // The half width is 3.75 * 1334 / 750 = 6.67. Entry 0 is the press, so the two holds compared
    // here are entries 1 and 2.
    support::ExpectNear(listener.heard[2].point, {6.67f, 3.75f, 0}, "top right");
}

// The input blocker stands for any interface under the finger.
TEST_F(InputManagerTest, HeldTouchesSayWhetherTheFingerIsOnTheInterface) {
    const int block = td::UILayer::Instance()->InputBlock_Enable(10, false, 0, nullptr);
    game.PointerDown(kMiddle);
    game.StepFrames(1);
    // The finger does not move between the two frames, so the changed flag shows that each hold
    // looks anew at what lies under it.
    td::UILayer::Instance()->InputBlock_Disable(block);
    game.StepFrames(1);
    ASSERT_EQ(listener.heard.size(), 3u);
    EXPECT_TRUE(listener.heard[0].overUI);
    EXPECT_TRUE(listener.heard[1].overUI);
    EXPECT_FALSE(listener.heard[2].overUI);
}

TEST_F(InputManagerTest, AReleaseHandlerThatLeavesDoesNotStopTheOthers) {
    InputManager& input = *InputManager::Instance();
    // Removes the handler added by the constructor, so that the one that leaves stands in front of
    // the one that stays. In the other order a skipped neighbour would not show.
    input.OnUp.Clear();
    input.OnUp.Add({&listener, &Listener::UpOnce});
    input.OnUp.Add({&listener, &Listener::Up});
    for (int touch = 0; touch < 2; ++touch) {
        game.PointerDown(kMiddle);
        game.StepFrames(1);
        game.PointerUp();
        game.StepFrames(1);
    }
    std::vector<std::string> releases;
    for (const Listener::Heard& heard : listener.heard) {
        if (heard.list.starts_with("up")) releases.push_back(heard.list);
    }
    // The first touch is heard by both, the second only by the one that stayed. Had the removal
    // upset the running call, the first "up" would be missing.
    EXPECT_EQ(releases, (std::vector<std::string>{"up once", "up", "up"}));
}

TEST_F(InputManagerTest, NoTouchNoCalls) {
    // Frames alone must not produce holds either, although holds are otherwise sent frame by
    // frame.
    game.StepFrames(3);
    EXPECT_TRUE(listener.heard.empty());
}

} // namespace
