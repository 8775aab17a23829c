#include "game/ExitGame.h"

#include "battle/BattleStage.h"
#include "engine/Application.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/MenuFixture.h"
#include "ui/UILayer.h"
#include "windows/UI_ExitGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using support::MenuFixture;
using td::UI_ExitGame;

// Enough for the note's closing animation to end.
constexpr double kClosing = 1.0;

bool NoteShowing() {
    const UI_ExitGame* note = UI_ExitGame::Instance();
    return note && note->UIState == td::UIState::Showing;
}

void PressBack(MenuFixture& menu) {
    menu.Game().PressBack();
    menu.Game().StepFrames(1);
}

bool Left(MenuFixture& menu) {
    return menu.Game().Device().IsQuitRequested();
}

std::vector<std::string> Reports(MenuFixture& menu) {
    return support::ParametersOf(menu.Game().Save(), "OnApplication");
}

// Where the player may be when the back key goes down: the menu, or a running battle.
struct Place {
    const char* what;
    std::function<void(MenuFixture&)> goThere;
};

const Place kPlaces[] = {
    {"menu", [](MenuFixture&) {}},
    {"battle",
     [](MenuFixture& menu) {
         menu.Game().Click(menu.Part("body/rect_info/btn_play"));
         menu.Game().StepSeconds(2.5);
     }},
};

// A first press only shows the note, for 2 s; a second while it is up or on its way out records
// the leaving and ends the game; once it is gone, a press starts over.
TEST(ExitGame, ASecondBackPressLeavesWhileTheNoteIsUpAndStartsOverOnceItIsGone) {
    struct Case {
        double secondPressAfter;
        bool leaves;
    };
    const Case cases[] = {{0.1, true}, {1.9, true}, {2.05, true}, {2.0 + kClosing, false}};
    for (const Place& place : kPlaces) {
        for (const Case& c : cases) {
            MenuFixture menu(5);
            place.goThere(menu);
            ASSERT_EQ(td::BattleStage::Running(), place.what == std::string("battle"))
                << place.what;
            PressBack(menu);
            EXPECT_TRUE(NoteShowing()) << place.what;
            menu.Game().StepSeconds(c.secondPressAfter);
            EXPECT_EQ(NoteShowing(), c.secondPressAfter < 2) << place.what << c.secondPressAfter;
            EXPECT_FALSE(Left(menu));
            EXPECT_THAT(Reports(menu), testing::Not(testing::Contains("ExitGame")));

            PressBack(menu);
            EXPECT_EQ(Left(menu), c.leaves) << place.what << " " << c.secondPressAfter;
            EXPECT_EQ(testing::Value(Reports(menu), testing::Contains("ExitGame")), c.leaves)
                << place.what << " " << c.secondPressAfter;
            if (c.leaves) continue;
            EXPECT_TRUE(NoteShowing()) << place.what << ": shown again after it went";
        }
    }
}

// The note takes no touch: a battle goes on under it.
TEST(ExitGame, TheNoteHoldsNoInputBack) {
    MenuFixture menu(5);
    PressBack(menu);
    menu.Game().StepFrames(2);
    EXPECT_TRUE(NoteShowing());
    EXPECT_FALSE(td::UILayer::Instance()->IsBlocking());
}

// Before the privacy consent there is nothing but its dialog, and no analytics: the way out is
// the same, and nothing is recorded.
TEST(ExitGame, BeforeTheConsentTwoPressesLeaveWithoutARecord) {
    support::GameFixture game;
    game.StepFrames(1);
    game.PressBack();
    game.StepFrames(1);
    EXPECT_TRUE(NoteShowing());
    game.PressBack();
    game.StepFrames(1);
    EXPECT_TRUE(game.Device().IsQuitRequested());
    EXPECT_THAT(support::RecordsMade(game.Save()), testing::IsEmpty());
    EXPECT_THAT(game.GetLog().Faults(), testing::IsEmpty());
}

} // namespace
