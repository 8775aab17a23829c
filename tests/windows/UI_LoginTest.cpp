#include "windows/UI_Login.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/MultiPlatformAdaptor.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/GameFixture.h"
#include "ui/UILayer.h"
#include "ui/UI_Resolution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using support::GameFixture;
using td::UI_Login;

// A tap records itself, starts the channel's login and holds input back while its service comes
// up; the card goes once the player is in.
TEST(UI_Login, ATapStartsTheLoginAndTheCardGoesOnceThePlayerIsIn) {
    GameFixture game({.privacyAccepted = true});
    game.StepFrames(1);
    // The card stands in for the screens of the login under way.
    game.PutLoginWaitAway();
    td::UI_Resolution::Instance()->Close();
    UI_Login& login = *UI_Login::Show();
    int clicks = 0;
    login.LoginClickCallback = [&clicks] { ++clicks; };
    game.StepSeconds(1);
    ASSERT_FALSE(td::UILayer::Instance()->IsBlocking());

    game.Click(login.btn_yes->GetGameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(td::UILayer::Instance()->IsBlocking());
    game.StepFrames(1);
    EXPECT_THAT(support::ParametersOf(game.Save(), "OnOpenGame"),
                testing::Contains(UI_Login::kClickReport));
    game.StepSeconds(UI_Login::kClickBlockTime);
    EXPECT_FALSE(td::UILayer::Instance()->IsBlocking());

    td::MultiPlatformAdaptor::Instance()->OnLoginSucess();
    EXPECT_EQ(login.UIState, td::UIState::Hide);
}

} // namespace
