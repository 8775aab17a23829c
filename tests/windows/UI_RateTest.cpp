#include "windows/UI_Rate.h"

#include "balance/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/GameLoader.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/GameFixture.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "platform/RecordingURLOpener.h"
#include "ui/UILayer.h"
#include "windows/StoreRating.h"
#include "windows/UI_Menu.h"
#include "windows/UI_TipRate.h"
#include "windows/UI_TopTips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NetworkReachability;
using support::GameFixture;
using support::ParametersOf;
using td::Eu_FX;
using td::UI_Rate;
using td::UI_TipRate;

constexpr NetworkReachability kOnline = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr NetworkReachability kOffline = NetworkReachability::NotReachable;
// Long enough for any window to finish its closing animation.
constexpr double kClosed = 1.0;

template <class Window> bool IsShowing() {
    const Window* window = Window::Instance();
    return window && window->UIState == td::UIState::Showing;
}

std::string TopTip() {
    return IsShowing<td::UI_TopTips>() ? td::UI_TopTips::Instance()->txt_tips->text : "";
}

// A consenting player logging in: the stored level is `aboveRateStage` levels past the rate
// stage of the install's test group, the question was asked before or not, and the device is
// online or not. The test steps up to the menu itself.
class RateFixture {
public:
    RateFixture(int aboveRateStage, bool askedBefore, NetworkReachability network)
        : game(Options()) {
        td::SaveData& save = game.Save();
        save.SetInt(Eu_FX::Level, td::ConfigManager::Instance()->ShowRateStage() + aboveRateStage);
        save.SetInt(Eu_FX::HaveShowRate, askedBefore ? 1 : 0);
        game.Device().SetInternetReachability(network);
        game.StepFrames(1);
        td::GameLoader::Instance()->OnLoginSucess();
    }

    // Steps until the menu shows; false when it never does.
    bool StepToMenu() {
        for (int frame = 0; frame < 600 && !IsShowing<td::UI_Menu>(); ++frame) game.StepFrames(1);
        return IsShowing<td::UI_Menu>();
    }

    // The question over the menu, done opening; null when it never came.
    UI_Rate* OpenQuestion() {
        if (!StepToMenu()) return nullptr;
        game.StepSeconds(0.3);
        WaitForInput();
        return IsShowing<UI_Rate>() ? UI_Rate::Instance() : nullptr;
    }

    void WaitForInput() {
        for (int frame = 0; frame < 600 && td::UILayer::Instance()->IsBlocking(); ++frame) {
            game.StepFrames(1);
        }
    }

    std::vector<std::string> Records(const std::string& eventName) {
        return ParametersOf(game.Save(), eventName);
    }

    GameFixture game;

private:
    static GameFixture::Options Options() {
        GameFixture::Options options;
        options.privacyAccepted = true;
        options.askedForRating = false;
        return options;
    }
};

// Asked once, past the group's rate stage and only online; and 0.3 s after the menu, so it
// comes over it.
TEST(UI_Rate, TheQuestionComesOverTheMenuOnlyOnlinePastTheRateStageAndOnce) {
    struct Case {
        const char* what;
        int aboveRateStage;
        bool askedBefore;
        NetworkReachability network;
        bool asked;
    };
    const Case cases[] = {
        {"at the rate stage", 0, false, kOnline, true},
        {"long past it, on a phone network", 20, false,
         NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {"offline", 3, false, kOffline, false},
        {"one level short", -1, false, kOnline, false},
        {"asked before", 3, true, kOnline, false},
    };
    for (const Case& c : cases) {
        RateFixture rate(c.aboveRateStage, c.askedBefore, c.network);
        ASSERT_TRUE(rate.StepToMenu()) << c.what;
        rate.game.StepSeconds(0.25);
        EXPECT_EQ(UI_Rate::Instance(), nullptr) << c.what << ": not before 0.3 s";
        rate.game.StepSeconds(0.1);
        EXPECT_EQ(IsShowing<UI_Rate>(), c.asked) << c.what;
        EXPECT_EQ(rate.game.Save().GetInt(Eu_FX::HaveShowRate), c.asked || c.askedBefore ? 1 : 0)
            << c.what << ": marked as it opens";
    }
}

// A star lights itself and those before it, and is recorded; a low rating is thanked for, a high
// one leads to the store's prompt.
TEST(UI_Rate, AStarLightsTheRowAndOnlyAHighRatingLeadsToTheStore) {
    struct Case {
        int star;
        bool prompt;
    };
    const Case cases[] = {{1, false}, {3, false}, {4, true}, {5, true}};
    for (const Case& c : cases) {
        RateFixture rate(0, false, kOnline);
        UI_Rate* question = rate.OpenQuestion();
        ASSERT_NE(question, nullptr);
        for (const engine::GameObject* star : question->starObjs) EXPECT_FALSE(star->ActiveSelf());

        rate.game.Click(question->StarButton(c.star).GetGameObject());
        for (int star = 1; star <= UI_Rate::kStars; ++star) {
            EXPECT_EQ(question->starObjs[star - 1]->ActiveSelf(), star <= c.star)
                << c.star << " stars, star " << star;
        }
        EXPECT_THAT(rate.Records("OnUserRate"), testing::ElementsAre(std::to_string(c.star)));
        EXPECT_EQ(IsShowing<UI_TipRate>(), c.prompt) << c.star;
        EXPECT_EQ(TopTip(), c.prompt ? "" : "感谢你的评分！") << c.star;
        rate.game.StepSeconds(kClosed);
        EXPECT_EQ(question->UIState, td::UIState::Hide) << c.star;
        EXPECT_THAT(rate.game.URLs().Opened(), testing::IsEmpty()) << c.star;
    }
}

// Yes is counted as a rating meant, opens the store's page of the game and thanks the player; no
// only closes the prompt.
TEST(UI_Rate, TheStorePromptOpensTheStorePageOnYesAndOnlyClosesOnNo) {
    for (const bool yes : {true, false}) {
        RateFixture rate(0, false, kOnline);
        UI_Rate* question = rate.OpenQuestion();
        ASSERT_NE(question, nullptr);
        rate.game.Click(question->StarButton(5).GetGameObject());
        rate.WaitForInput();
        const UI_TipRate* prompt = UI_TipRate::Instance();
        ASSERT_TRUE(IsShowing<UI_TipRate>());
        EXPECT_EQ(prompt->txt_tittle->text, "喜欢这个游戏吗？给我们评个分吧！");
        EXPECT_EQ(prompt->txt_content->text, "即将前往Glimmer评分");

        rate.game.Click((yes ? prompt->btn_yes : prompt->btn_no)->GetGameObject());
        const std::string link =
            "glim://openTopic?type=gamedetail&gameId=" + td::Deployment::Instance()->StoreGameId();
        EXPECT_EQ(rate.game.URLs().Opened(), yes ? std::vector{link} : std::vector<std::string>{});
        EXPECT_EQ(rate.Records("OnUserVaildRate").size(), yes ? 1u : 0u);
        EXPECT_EQ(TopTip(), yes ? "感谢你的评分！" : "");
        rate.game.StepSeconds(kClosed);
        EXPECT_EQ(prompt->UIState, td::UIState::Hide);
        EXPECT_THAT(rate.game.GetLog().Faults(), testing::IsEmpty()) << "opened and closed cleanly";
    }
}

// Offline the store cannot open: the player is told so and the question stays for another try.
TEST(UI_Rate, AHighRatingOfflineTellsWhyAndKeepsTheQuestion) {
    RateFixture rate(0, false, kOnline);
    UI_Rate* question = rate.OpenQuestion();
    ASSERT_NE(question, nullptr);
    rate.game.Device().SetInternetReachability(kOffline);
    rate.game.Click(question->StarButton(5).GetGameObject());
    EXPECT_EQ(TopTip(), "没有网络，无法打开应用商店");
    EXPECT_EQ(td::UI_TopTips::Instance()->rect_ani_tips->AnchoredPosition().y,
              td::UI_TopTips::OffsetY(1));
    EXPECT_FALSE(IsShowing<UI_TipRate>());
    rate.game.StepSeconds(kClosed);
    EXPECT_EQ(question->UIState, td::UIState::Showing);
    EXPECT_THAT(rate.Records("OnUserRate"), testing::ElementsAre("5"));
}

// The way out without a rating: the no button and the veil.
TEST(UI_Rate, NoAndTheVeilCloseTheQuestionWithoutARating) {
    for (const bool veil : {false, true}) {
        RateFixture rate(0, false, kOnline);
        UI_Rate* question = rate.OpenQuestion();
        ASSERT_NE(question, nullptr);
        if (veil) {
            rate.game.ClickNearCorner(question->btn_blackMask->GetGameObject());
        } else {
            rate.game.Click(question->btn_no->GetGameObject());
        }
        rate.game.StepSeconds(kClosed);
        EXPECT_EQ(question->UIState, td::UIState::Hide) << (veil ? "veil" : "no");
        EXPECT_THAT(rate.Records("OnUserRate"), testing::IsEmpty());
        EXPECT_FALSE(IsShowing<UI_TipRate>());
    }
}

// A question already opened by hand when a later one falls due is left as it is, not shown over
// itself (which the windows report as a misuse).
TEST(UI_Rate, AQuestionFallingDueWhileOneIsOpenLeavesThatOne) {
    RateFixture rate(0, true, kOnline);
    ASSERT_TRUE(rate.StepToMenu());
    rate.WaitForInput();
    td::StoreRating::ShowRateLater(td::StoreRating::kAfterOffer);
    UI_Rate::Show();
    rate.game.StepSeconds(td::StoreRating::kAfterOffer + 0.1);
    EXPECT_TRUE(IsShowing<UI_Rate>());
    EXPECT_THAT(support::RecordsMade(rate.game.Save()),
                testing::Not(testing::Contains(testing::HasSubstr("UI_Rate"))));
    EXPECT_THAT(rate.game.GetLog().Faults(), testing::IsEmpty());
}

} // namespace
