/*
 * Opens the credits window over a fresh menu for each row of a table, runs that row's tap and
 * checks whether the window ends up hidden or still showing.
 */
#include "windows/UI_Credit.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "gamesupport/MenuFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using support::MenuFixture;
using td::UI_Credit;

// Seconds stepped after a tap, so that a closing window is past Hiding and has reached Hide when
// its state is read.
constexpr double kClosed = 0.5;

// The yes button and the veil around the card close it with its animation; a tap on the card
// itself leaves it open, for reading.
TEST(UI_Credit, TheYesButtonAndTheVeilCloseItButTheCardDoesNot) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the menu and window as
        // arguments.
        void (*tap)(MenuFixture&, const UI_Credit&);
        bool closes;
    };
    const Case cases[] = {
        {"yes",
         [](MenuFixture& menu, const UI_Credit& credit) {
             menu.Game().Click(credit.btn_yes->GetGameObject());
         },
         true},
        {"veil",
         [](MenuFixture& menu, const UI_Credit& credit) {
             // Near the corner, because the card lies over the veil's middle.
             menu.Game().ClickNearCorner(credit.btn_blackMask->GetGameObject());
         },
         true},
        {"card",
         [](MenuFixture& menu, const UI_Credit& credit) {
             menu.Game().Click(*credit.GetGameObject().Find("btns/bg2"));
         },
         false},
    };
    for (const Case& c : cases) {
        MenuFixture menu(5);
        UI_Credit* credit = UI_Credit::Show();
        ASSERT_NE(credit, nullptr);
        // The window must finish opening before the tap.
        menu.WaitForInput();
        c.tap(menu, *credit);
        menu.Game().StepSeconds(kClosed);
        EXPECT_EQ(credit->UIState, c.closes ? td::UIState::Hide : td::UIState::Showing) << c.what;
    }
}

} // namespace
