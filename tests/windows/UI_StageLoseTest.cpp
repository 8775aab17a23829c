#include "windows/UI_StageLose.h"

#include "engine/Button.h"
#include "game/GameLoader.h"
#include "gamesupport/HudFixture.h"
#include "windows/UI_Menu.h"

#include <gtest/gtest.h>

namespace {

// Leaving a result window is going back to the menu.
bool IsMenuShown() {
    const td::UI_Menu* menu = td::UI_Menu::Instance();
    return menu && menu->UIState == td::UIState::Showing;
}

using support::HudFixture;

constexpr int kNormalLevel = 30;

// The lose window goes back to the menu 1.9 s after it opened by itself, or 0.4 s after a tap;
// either way once.
TEST(UI_StageLose, ItLeavesForTheMenuByItselfOrSoonAfterATap) {
    struct Case {
        bool tap;
        double leavesAfter;
    };
    for (const Case c : {Case{false, 1.9}, Case{true, 0.4}}) {
        HudFixture stage(kNormalLevel);
        td::GameLoader& loader = *td::GameLoader::Instance();
        loader.StageFail();
        stage.Battle().StepSeconds(td::GameLoader::kLossWindowShow + 0.02);
        td::UI_StageLose& window = *td::UI_StageLose::Instance();
        ASSERT_EQ(window.UIState, td::UIState::Showing);
        if (c.tap) {
            // As soon as the battle screen's close lets go of the input.
            stage.Battle().StepSeconds(0.5);
            stage.Game().Click(window.btn_blackMask->GetGameObject());
        }
        stage.Battle().StepSeconds(c.leavesAfter - 0.05);
        EXPECT_FALSE(IsMenuShown()) << c.tap;
        stage.Battle().StepSeconds(0.1);
        EXPECT_TRUE(IsMenuShown()) << c.tap;
        EXPECT_NE(window.UIState, td::UIState::Showing);
    }
}

} // namespace
