#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/GameLoader.h"
#include "game/MultiPlatformAdaptor.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/GameFixture.h"
#include "platform/Platform.h"
#include "ui/UI_Loading.h"
#include "windows/UI_Menu.h"
#include "windows/UI_Tips.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using support::GameFixture;

// Long enough for the login's answer, the screen's fitting and the menu's opening.
constexpr double kToTheMenu = 3;

bool Showing(const td::UIWindow* window) {
    return window && window->UIState == td::UIState::Showing;
}

// A consenting player on a fresh install, whose login answers as `loginChanges` says.
GameFixture::Options Consenting(const std::string& loginChanges) {
    return {.privacyAccepted = true, .loginChanges = loginChanges};
}

int LoginStarts() {
    return td::Platform::Instance()->GetPublisherLogin().StartCount();
}

// Taps a button of the tips dialog and lets it close.
void Answer(GameFixture& game, bool yes) {
    td::UI_Tips& tips = *td::UI_Tips::Instance();
    game.Click((yes ? tips.btn_yes : tips.btn_no)->GetGameObject());
    game.StepSeconds(1);
}

TEST(Login, APlayerLetInReachesTheMenuAndALaterSuccessChangesNothing) {
    GameFixture game(Consenting("delay=0.5"));
    game.StepFrames(2);
    EXPECT_TRUE(Showing(td::UI_Loading::Instance())) << "the loading window waits for the login";
    EXPECT_FALSE(td::GameLoader::Instance()->HasLoggedIn());
    game.StepSeconds(kToTheMenu);
    ASSERT_TRUE(td::GameLoader::Instance()->HasLoggedIn());
    EXPECT_TRUE(Showing(td::UI_Menu::Instance()));
    EXPECT_FALSE(Showing(td::UI_Loading::Instance()));
    EXPECT_EQ(LoginStarts(), 1);
    EXPECT_EQ(td::Platform::Instance()->GetPublisherLogin().ServiceId(), "40517");

    const auto openings = [&game] { return support::ParametersOf(game.Save(), "OnOpenGame"); };
    const std::size_t before = openings().size();
    td::GameLoader::Instance()->OnLoginSucess();
    game.StepSeconds(1);
    EXPECT_EQ(openings().size(), before) << "a second success opens nothing";
    EXPECT_TRUE(Showing(td::UI_Menu::Instance()));
}

// A refused age check is explained, and the game ends once the player has read why.
TEST(Login, ARefusedAgeCheckIsExplainedAndTheGameEndsWhenItIsClosed) {
    for (const int code : td::MultiPlatformAdaptor::kQuitCodes) {
        GameFixture game(Consenting("fail=" + std::to_string(code)));
        game.StepSeconds(kToTheMenu);
        ASSERT_TRUE(Showing(td::UI_Tips::Instance())) << code;
        EXPECT_NE(td::UI_Tips::Instance()->txt_content->text.find(std::to_string(code)),
                  std::string::npos)
            << code;
        EXPECT_FALSE(td::UI_Tips::Instance()->btn_no->GetGameObject().ActiveSelf());
        EXPECT_FALSE(engine::Application::Instance()->IsQuitRequested()) << "not before it is read";
        Answer(game, true);
        EXPECT_TRUE(engine::Application::Instance()->IsQuitRequested()) << code;
        EXPECT_FALSE(td::GameLoader::Instance()->HasLoggedIn());
    }
}

// Any other refusal offers another try, which starts the login again and can let the player in.
TEST(Login, AnotherRefusalOffersARetryThatCanLetThePlayerIn) {
    GameFixture game(Consenting("fail=1001,failTimes=1"));
    game.StepSeconds(kToTheMenu);
    ASSERT_TRUE(Showing(td::UI_Tips::Instance()));
    EXPECT_NE(td::UI_Tips::Instance()->txt_content->text.find("1001"), std::string::npos);
    EXPECT_TRUE(td::UI_Tips::Instance()->btn_no->GetGameObject().ActiveSelf());
    EXPECT_EQ(LoginStarts(), 1);
    EXPECT_FALSE(td::GameLoader::Instance()->HasLoggedIn());

    Answer(game, true);
    game.StepSeconds(kToTheMenu);
    EXPECT_EQ(LoginStarts(), 2);
    EXPECT_TRUE(td::GameLoader::Instance()->HasLoggedIn());
    EXPECT_TRUE(Showing(td::UI_Menu::Instance()));
    EXPECT_FALSE(engine::Application::Instance()->IsQuitRequested());
}

TEST(Login, ThePlayerMayLeaveInsteadOfTryingAgain) {
    GameFixture game(Consenting("fail=1001"));
    game.StepSeconds(kToTheMenu);
    ASSERT_TRUE(Showing(td::UI_Tips::Instance()));
    Answer(game, false);
    EXPECT_TRUE(engine::Application::Instance()->IsQuitRequested());
    EXPECT_EQ(LoginStarts(), 1);
}

// Without the network the login waits with a word to the player, and goes on by itself when the
// network comes back.
TEST(Login, WithoutTheNetworkTheLoginWaitsAndGoesOnWhenItReturns) {
    GameFixture game(Consenting(""));
    game.Device().SetInternetReachability(engine::NetworkReachability::NotReachable);
    game.StepSeconds(kToTheMenu);
    ASSERT_TRUE(Showing(td::UI_Tips::Instance()));
    EXPECT_EQ(td::UI_Tips::Instance()->txt_tittle->text, "需要网络");
    EXPECT_EQ(td::UI_Tips::Instance()->txt_content->text, "防沉迷认证需要网络，请连接到互联网");
    EXPECT_EQ(LoginStarts(), 0);

    game.Device().SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    game.StepSeconds(kToTheMenu);
    EXPECT_EQ(LoginStarts(), 1);
    EXPECT_FALSE(Showing(td::UI_Tips::Instance()));
    EXPECT_TRUE(td::GameLoader::Instance()->HasLoggedIn());
    EXPECT_TRUE(Showing(td::UI_Menu::Instance()));
}

} // namespace
