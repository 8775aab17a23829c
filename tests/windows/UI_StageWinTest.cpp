#include "windows/UI_StageWin.h"

#include "balance/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/GameLoader.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/HudFixture.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"
#include "services/OddsManager.h"
#include "ui/TeachFinger.h"
#include "windows/UIItem_Turnplate.h"
#include "windows/UI_ADMoreMoney.h"
#include "windows/UI_Main.h"
#include "windows/UI_Menu.h"
#include "windows/UI_StageLose.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// Leaving a result window is going back to the menu.
bool IsMenuShown() {
    const td::UI_Menu* menu = td::UI_Menu::Instance();
    return menu && menu->UIState == td::UIState::Showing;
}

using support::HudFixture;
using td::Eu_FX;
using td::UI_StageWin;

constexpr int kNormalLevel = 30;
// Odds this high make every win offer the ad; at 0, with the guarantee counter at 0, none does.
constexpr int kCertainOdds = 100;

// The save of a player the odds always (or never) offer the multiplied reward, and whatever else
// the test gives.
support::BattleFixture::Options Offered(bool offered, std::map<Eu_FX, std::string> saved = {}) {
    saved[Eu_FX::ADOdds_MoreMoney] = offered ? std::to_string(kCertainOdds) : "0";
    if (!offered) saved[Eu_FX::BaoDi_MoreMoneyAD] = "0";
    return {.saved = std::move(saved)};
}

// A video was asked for: the install's first request waits for its permission step.
bool VideoRequested() {
    return td::ADManager::Instance()->IsADPlaying();
}

int Money() {
    return td::SaveData::Instance()->GetInt(Eu_FX::Money);
}

int NormalReward() {
    return td::ConfigManager::Instance()->GetNormalRewardWithRandom();
}

bool Shown(const engine::Component* part) {
    return part->GetGameObject().ActiveInHierarchy();
}

// "Stage reward" over the normal button: only when that button stands alone, as the wheel of
// an offer takes its place.
bool CaptionShown(const UI_StageWin& window) {
    return window.GetGameObject()
        .Find("ShowPart/content/obj_chose/btn_normal/txt_reward")
        ->ActiveInHierarchy();
}

// A won stage, its window up.
UI_StageWin& WinStage(HudFixture& stage) {
    td::GameLoader::Instance()->StageWin();
    stage.Battle().StepSeconds(td::GameLoader::kWinScreenClose + 0.05);
    // The battle screen's close holds input back until it is gone.
    stage.Battle().StepSeconds(1);
    return *UI_StageWin::Instance();
}

// After a win the battle screen closes and the win window opens at the same moment, half a
// second on; after a loss the screen closes at a fifth of a second and the lose window opens
// at two fifths.
TEST(UI_StageWin, TheResultWindowsOpenHalfASecondAfterAWinAndTwoFifthsAfterALoss) {
    struct Case {
        bool win;
        double screenCloses;
        double windowOpens;
    };
    for (const Case c : {Case{true, 0.5, 0.5}, Case{false, 0.2, 0.4}}) {
        HudFixture stage(kNormalLevel);
        const auto windowState = [&c] {
            const td::UIWindow* window = c.win ? static_cast<td::UIWindow*>(UI_StageWin::Instance())
                                               : td::UI_StageLose::Instance();
            return window ? window->UIState : td::UIState::Hide;
        };
        if (c.win) {
            td::GameLoader::Instance()->StageWin();
        } else {
            td::GameLoader::Instance()->StageFail();
        }
        double now = 0;
        const auto stepTo = [&stage, &now](double time) {
            stage.Battle().StepSeconds(time - now);
            now = time;
        };
        stepTo(c.screenCloses - 0.05);
        EXPECT_EQ(stage.Hud().UIState, td::UIState::Showing) << c.win;
        EXPECT_EQ(windowState(), td::UIState::Hide) << c.win;
        stepTo(c.screenCloses + 0.05);
        EXPECT_EQ(stage.Hud().UIState, td::UIState::Hiding) << c.win;
        if (c.windowOpens - 0.05 > now) {
            stepTo(c.windowOpens - 0.05);
            EXPECT_EQ(windowState(), td::UIState::Hide) << c.win;
        }
        stepTo(c.windowOpens + 0.05);
        EXPECT_EQ(windowState(), td::UIState::Showing) << c.win;
    }
}

// What the win window's guide finger points at; null while it is hidden.
const engine::Transform* FingerOn(const UI_StageWin& window) {
    return window.tran_techFinger->ActiveSelf() ? window.teachFinger->Target() : nullptr;
}

// Without an offer the guide finger comes to the normal button a second and the window's interval
// after the window opens, which grows with the level up to five seconds; once the reward is paid
// it leaves and comes to the close button after the same wait.
TEST(UI_StageWin, TheGuideFingerPointsAtTheNormalRewardAndThenAtTheClose) {
    struct Case {
        int level;
        float interval;
    };
    // The stored level is already the next stage's when the window opens.
    for (const Case c : {Case{5, 1.2f}, Case{kNormalLevel, 5}}) {
        HudFixture stage(c.level, Offered(false));
        UI_StageWin& window = WinStage(stage);
        // The window has been open about a second by now.
        EXPECT_FLOAT_EQ(window.fingerInterval, c.interval) << "level " << c.level;
        stage.Battle().StepSeconds(c.interval - 0.1);
        EXPECT_EQ(FingerOn(window), nullptr) << "level " << c.level;
        stage.Battle().StepSeconds(0.2);
        EXPECT_EQ(FingerOn(window), &window.btn_normal->GetGameObject().GetTransform())
            << "level " << c.level;

        stage.Game().Click(window.btn_normal->GetGameObject());
        EXPECT_EQ(FingerOn(window), nullptr) << "level " << c.level;
        stage.Battle().StepSeconds(c.interval + 0.9);
        EXPECT_EQ(FingerOn(window), nullptr) << "level " << c.level;
        stage.Battle().StepSeconds(0.2);
        EXPECT_EQ(FingerOn(window), &window.btn_close->GetGameObject().GetTransform())
            << "level " << c.level;
    }
}

// Without an ad offer only the normal reward is offered; it is paid once, and an ad's success
// arriving afterwards pays nothing more.
TEST(UI_StageWin, TheNormalRewardIsPaidOnceAndThenTheCloseIsOffered) {
    HudFixture stage(kNormalLevel, Offered(false));
    const int before = Money();
    UI_StageWin& window = WinStage(stage);
    const int reward = NormalReward();
    ASSERT_GT(reward, 0);
    EXPECT_FALSE(Shown(window.btn_ADS));
    EXPECT_TRUE(CaptionShown(window));
    EXPECT_EQ(window.txt_moneyNormal->text, fmt::format("+{0}", reward));
    EXPECT_FALSE(window.obj_result->ActiveInHierarchy());

    stage.Game().Click(window.btn_normal->GetGameObject());
    EXPECT_EQ(Money(), before + reward);
    EXPECT_FALSE(Shown(window.btn_normal));
    EXPECT_TRUE(Shown(window.btn_close));
    EXPECT_TRUE(window.obj_resultNormal->ActiveInHierarchy());
    EXPECT_EQ(window.txt_resultNormal->text, fmt::format("+{0}", reward));

    window.OnADResult(td::Eu_ADResult::Sucess);
    EXPECT_EQ(Money(), before + reward) << "a second payment in one visit";
    const std::vector<std::string> records = support::RecordsMade(*td::SaveData::Instance());
    EXPECT_TRUE(std::ranges::any_of(records, [](const std::string& record) {
        return record.find("重复领取奖励") != std::string::npos;
    })) << "the second payment is reported";
}

// A free offer pays the multiplier the needle was stopped on, at once and without an ad, and
// uses the free turn up; it never pays above the highest multiplier.
TEST(UI_StageWin, AFreeOfferPaysTheStoppedMultiplierAtOnceWithoutAnAd) {
    HudFixture stage(kNormalLevel, Offered(true, {{Eu_FX::FreeAD_MoreMoney, "1"}}));
    const int before = Money();
    UI_StageWin& window = WinStage(stage);
    // The win itself moves it on; the multiplied reward moves it further.
    const int expectMaxLevel = td::SaveData::Instance()->GetInt(Eu_FX::ExpectMaxLevel);
    ASSERT_NE(window.turnplate, nullptr);
    EXPECT_TRUE(window.turnplate->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(window.obj_freeAD->ActiveInHierarchy());
    EXPECT_FALSE(Shown(window.btn_normal)) << "a free offer has no normal button";

    stage.Game().Click(window.btn_ADS->GetGameObject());
    const int rate = window.turnplate->GetRate();
    const int maxBonus = td::ConfigManager::Instance()->GetADRewardMaxBonus();
    EXPECT_GE(rate, td::UIItem_Turnplate::kLowestRate);
    EXPECT_LE(rate, std::max(maxBonus, td::UIItem_Turnplate::kLowestRate));
    EXPECT_EQ(Money(), before + rate * NormalReward());
    EXPECT_FALSE(VideoRequested());
    EXPECT_EQ(td::UI_ADMoreMoney::Instance(), nullptr) << "nor asked for";
    td::SaveData& save = *td::SaveData::Instance();
    EXPECT_EQ(save.GetInt(Eu_FX::FreeAD_MoreMoney), 0);
    EXPECT_EQ(save.GetString(Eu_FX::BaoDi_MoreMoneyAD), "100");
    EXPECT_EQ(save.GetInt(Eu_FX::ExpectMaxLevel),
              expectMaxLevel + td::ConfigManager::WatchADUpgradeTimes);
    EXPECT_FALSE(window.turnplate->GetGameObject().ActiveInHierarchy());
}

// At the highest levels the save allows a reward is 500 million coins or more, and a multiplier
// of four can take it past what an int holds: the coins then stop at the most there are.
TEST(UI_StageWin, TheMultipliedRewardOfTheHighestLevelsStopsAtTheMostCoins) {
    bool passedTheInt = false;
    for (std::uint64_t seed = 1; seed <= 20 && !passedTheInt; ++seed) {
        support::BattleFixture::Options options = Offered(true, {{Eu_FX::FreeAD_MoreMoney, "1"},
                                                                 {Eu_FX::AtkLv, "1000000"},
                                                                 {Eu_FX::SkillLv, "1000000"}});
        options.seed = seed;
        HudFixture stage(kNormalLevel, options);
        UI_StageWin& window = WinStage(stage);
        const int maxBonus = td::ConfigManager::Instance()->GetADRewardMaxBonus();
        // The needle sweeps the wheel; the tap waits for the highest multiplier.
        for (int frame = 0; frame < 600 && window.turnplate->GetRate() < maxBonus; ++frame) {
            stage.Battle().StepFrames(1);
        }
        stage.Game().Click(window.btn_ADS->GetGameObject());
        const std::int64_t reward = std::int64_t{window.turnplate->GetRate()} * NormalReward();
        passedTheInt = reward > INT_MAX;
        EXPECT_EQ(Money(), std::min<std::int64_t>(reward, INT_MAX)) << "seed " << seed;
    }
    EXPECT_TRUE(passedTheInt) << "no seed drew a reward past the int";
}

// A paid offer asks first, at the multiplier the needle stopped on, and pays only when its ad
// succeeds; a failed ad leaves both choices open. Taking the normal reward instead is reported
// as a skipped ad when the window closes: the odds of the next offer fall.
TEST(UI_StageWin, APaidOfferPaysOnTheAdsSuccessAndTheNormalRewardSkipsIt) {
    for (const bool takeAD : {true, false}) {
        // A new player's first multiplied reward is free; this one has had it.
        HudFixture stage(kNormalLevel, Offered(true, {{Eu_FX::FreeAD_MoreMoney, "0"},
                                                      {Eu_FX::DoNotTipsMoreMoney, "0"}}));
        const int before = Money();
        UI_StageWin& window = WinStage(stage);
        EXPECT_TRUE(Shown(window.btn_ADS));
        EXPECT_TRUE(Shown(window.btn_normal));
        EXPECT_FALSE(CaptionShown(window));
        EXPECT_FALSE(window.obj_freeAD->ActiveInHierarchy());
        if (takeAD) {
            stage.Game().Click(window.btn_ADS->GetGameObject());
            td::UI_ADMoreMoney* dialog = td::UI_ADMoreMoney::Instance();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->UIState, td::UIState::Showing);
            EXPECT_NE(dialog->txt_content->text.find(std::to_string(window.turnplate->GetRate())),
                      std::string::npos)
                << dialog->txt_content->text;
            dialog->OnADResult(td::Eu_ADResult::Failed);
            EXPECT_EQ(Money(), before);
            EXPECT_TRUE(Shown(window.btn_normal)) << "a failed ad leaves the choice open";
            dialog->OnADResult(td::Eu_ADResult::Sucess);
            EXPECT_EQ(Money(), before + window.turnplate->GetRate() * NormalReward());
            stage.Battle().StepSeconds(1);
        } else {
            stage.Game().Click(window.btn_normal->GetGameObject());
            EXPECT_EQ(Money(), before + NormalReward());
        }
        stage.Game().Click(window.btn_close->GetGameObject());
        EXPECT_EQ(td::SaveData::Instance()->GetInt(Eu_FX::ADOdds_MoreMoney),
                  takeAD ? kCertainOdds : kCertainOdds - td::OddsManager::OddsChange)
            << takeAD;
        EXPECT_TRUE(IsMenuShown());
    }
}

// A player who asked not to be asked again gets the video at once, without the dialog.
TEST(UI_StageWin, WithTheQuestionSwitchedOffTheAdButtonPlaysTheVideoAtOnce) {
    for (const bool doNotTips : {false, true}) {
        HudFixture stage(kNormalLevel,
                         Offered(true, {{Eu_FX::FreeAD_MoreMoney, "0"},
                                        {Eu_FX::DoNotTipsMoreMoney, doNotTips ? "1" : "0"}}));
        UI_StageWin& window = WinStage(stage);
        stage.Game().Click(window.btn_ADS->GetGameObject());
        const td::UI_ADMoreMoney* dialog = td::UI_ADMoreMoney::Instance();
        EXPECT_EQ(dialog && dialog->UIState == td::UIState::Showing, !doNotTips) << doNotTips;
        EXPECT_EQ(VideoRequested(), doNotTips) << doNotTips;
    }
}

// The two wheels take turns in a random order: in every two offers each wheel comes once.
TEST(UI_StageWin, TwoOffersInARowUseBothWheelsBeforeEitherRepeats) {
    HudFixture stage(kNormalLevel, Offered(true));
    UI_StageWin& window = WinStage(stage);
    std::vector<const td::UIItem_Turnplate*> drawn = {window.turnplate};
    for (int visit = 1; visit < 6; ++visit) {
        window.Close();
        UI_StageWin::Show();
        drawn.push_back(window.turnplate);
    }
    for (std::size_t pair = 0; pair < drawn.size(); pair += 2) {
        EXPECT_NE(drawn[pair], drawn[pair + 1]) << "offers " << pair << " and " << pair + 1;
    }
}

// The multiplier labels name the sectors' rates, highest first, none below twice.
TEST(UI_StageWin, TheWheelsLabelsNameTheirSectorsMultipliers) {
    HudFixture stage(kNormalLevel, Offered(true));
    UI_StageWin& window = WinStage(stage);
    const int maxBonus = td::ConfigManager::Instance()->GetADRewardMaxBonus();
    const auto label = [](int rate) { return fmt::format("×{0}", std::max(rate, 2)); };
    for (td::UIItem_Turnplate* wheel : window.randomTurnplatePool) {
        const bool pu = wheel->GetLayout() == td::UIItem_Turnplate::Layout::Pu;
        wheel->Show();
        const auto& labels = wheel->Labels();
        EXPECT_EQ(labels[0]->text, label(maxBonus));
        EXPECT_EQ(labels[1]->text, label(pu ? maxBonus - 2 : maxBonus));
        EXPECT_EQ(labels[2]->text, label(pu ? maxBonus - 4 : maxBonus - 3));
    }
}

// When the rating question is due over the coming menu, a paid offer does not come just before
// it; a free one still does, and a player asked before sees the paid offer.
TEST(UI_StageWin, NoPaidOfferComesRightBeforeTheRatingQuestion) {
    struct Case {
        const char* what;
        const char* free;
        const char* askedBefore;
        bool offered;
    };
    const Case cases[] = {
        {"paid, question due", "0", "0", false},
        {"free, question due", "1", "0", true},
        {"paid, asked before", "0", "1", true},
    };
    for (const Case& c : cases) {
        HudFixture stage(kNormalLevel, Offered(true, {{Eu_FX::FreeAD_MoreMoney, c.free},
                                                      {Eu_FX::HaveShowRate, c.askedBefore}}));
        const UI_StageWin& window = WinStage(stage);
        EXPECT_EQ(Shown(window.btn_ADS), c.offered) << c.what;
    }
}

} // namespace
