#include "balance/ConfigManager.h"
#include "battle/EnemyManager.h"
#include "battle/SpawnManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/GameLoader.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/HudFixture.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "platform/AdVideoOverlay.h"
#include "services/ADManager.h"
#include "ui/UILayer.h"
#include "windows/UIItem_Turnplate.h"
#include "windows/UI_ADMoreMoney.h"
#include "windows/UI_Menu.h"
#include "windows/UI_StageWin.h"
#include "windows/UI_TopTips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using support::HudFixture;
using td::Eu_FX;
using td::Eu_TextID;
using td::UI_StageWin;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 30;
// Long enough for both simulated networks to start and to store their first videos.
constexpr double kNetworksFill = 12;
// Longer than any showing lasts, a hung one's play timer included.
constexpr double kLongestShowing = 75;

int Money() {
    return td::SaveData::Instance()->GetInt(Eu_FX::Money);
}

bool Shown(const engine::Component* part) {
    return part && part->GetGameObject().ActiveInHierarchy();
}

bool IsShowing(const td::UIWindow* window) {
    return window && window->UIState == td::UIState::Showing;
}

// A player who won a stage of level 30 with the ads set up since an earlier run, the networks
// answering as `adChanges` says: the win window offers a paid multiplied reward, and the player
// asks for it through the offer's dialog.
class OfferedWin {
public:
    explicit OfferedWin(const std::string& adChanges)
        : stage(kLevel, {.saved = {{Eu_FX::PermissionRequested, "1"},
                                   {Eu_FX::ADOdds_MoreMoney, "100"},
                                   {Eu_FX::FreeAD_MoreMoney, "0"}},
                         .adChanges = adChanges}) {
        stage.Battle().StepSeconds(kNetworksFill);
        // The plan runs out with the field clear, as it does when a stage is won.
        td::SpawnManager::Instance()->StopAllCoroutines();
        td::EnemyManager::Instance()->AllEnemy_Remove();
        td::GameLoader::Instance()->StageWin();
        stage.Battle().StepSeconds(td::GameLoader::kWinScreenClose + 1);
        before = Money();
    }

    UI_StageWin& Window() { return *UI_StageWin::Instance(); }
    td::UI_ADMoreMoney* Dialog() { return td::UI_ADMoreMoney::Instance(); }
    int Reward() const { return td::ConfigManager::Instance()->GetNormalRewardWithRandom(); }

    // The needle is stopped, the dialog asked and its yes pressed; the video plays out and its
    // verdict is handled.
    void AskForTheVideo() {
        stage.Game().Click(Window().btn_ADS->GetGameObject());
        rate = Window().turnplate->GetRate();
        WaitForInput();
        stage.Game().Click(Dialog()->btn_yes->GetGameObject());
        WatchOut();
    }

    // Until the video is over and its verdict handled, a report taking a tenth of a second.
    void WatchOut() {
        for (double waited = 0; waited < kLongestShowing; waited += 0.1) {
            if (!td::AdVideoOverlay::Showing() && !td::ADManager::Instance()->IsADPlaying()) break;
            stage.Battle().StepSeconds(0.1);
        }
        stage.Battle().StepSeconds(0.3);
    }

    // The dialog is answered no, and has gone.
    void DeclineTheDialog() {
        stage.Game().Click(Dialog()->btn_no->GetGameObject());
        while (Dialog()->UIState != td::UIState::Hide) stage.Battle().StepSeconds(0.1);
    }

    void WaitForInput() {
        while (td::UILayer::Instance()->IsBlocking()) stage.Battle().StepSeconds(0.1);
    }

    // The last tip shown over the screen, if one is showing.
    std::optional<std::string> Tip() {
        const td::UI_TopTips* tips = td::UI_TopTips::Instance();
        if (!tips || tips->UIState == td::UIState::Hide) return std::nullopt;
        return tips->txt_tips->text;
    }

    HudFixture stage;
    int before = 0;
    int rate = 0;
};

// Each way the video can end reaches the win window once: only a watched video pays, the
// multiplied reward exactly once; after any other end the needle stays where it stopped, the
// dialog stays for another try, and the normal reward can still be taken, once.
TEST(RewardedAd, EachVerdictReachesTheWinWindowAndARewardIsPaidOnce) {
    struct Case {
        const char* name;
        const char* adChanges;
        const char* recorded;
        std::optional<Eu_TextID> tip;
    };
    const std::vector<Case> cases = {
        {"success", "", "Sucess", std::nullopt},
        // The networks tell a skipped video only by its close, without a success.
        {"skipped", "show=skip", "CloseWithouResult", std::nullopt},
        {"too short", "video=6", "Failed_TimeTooShort", Eu_TextID::failedShow},
        {"failure", "show=fail", "Failed", Eu_TextID::failedShow},
        {"no ad", "fill=0", nullptr, Eu_TextID::noADSTips},
        // The play timer runs out: a failed showing, told to the window that asked.
        {"over time", "show=hang", "Failed", Eu_TextID::failedShow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferedWin win(c.adChanges);
        UI_StageWin& window = win.Window();
        ASSERT_TRUE(window.haveAD);
        ASSERT_TRUE(Shown(window.btn_ADS));
        win.AskForTheVideo();
        EXPECT_EQ(td::AdVideoOverlay::Showing(), nullptr);
        EXPECT_FALSE(td::UILayer::Instance()->IsBlocking());
        const std::vector<std::string> results =
            support::ParametersOf(*td::SaveData::Instance(), "OnADResult");
        if (c.recorded) {
            EXPECT_THAT(results, ElementsAre(std::string("1|") + c.recorded));
        } else {
            EXPECT_THAT(results, IsEmpty());
        }
        const std::optional<std::string> tip =
            c.tip ? std::optional(td::LanguageManager::Instance()->GetString(*c.tip))
                  : std::nullopt;
        EXPECT_EQ(win.Tip(), tip);

        if (c.recorded && std::string(c.recorded) == "Sucess") {
            EXPECT_EQ(Money(), win.before + win.rate * win.Reward());
            EXPECT_FALSE(IsShowing(win.Dialog())) << "the dialog closes on a success";
            EXPECT_TRUE(window.obj_resultAD->ActiveInHierarchy());
            EXPECT_FALSE(Shown(window.btn_ADS));
            EXPECT_FALSE(Shown(window.btn_normal));
            window.OnADResult(td::Eu_ADResult::Sucess);
            EXPECT_EQ(Money(), win.before + win.rate * win.Reward()) << "paid twice";
            continue;
        }
        EXPECT_EQ(Money(), win.before);
        EXPECT_TRUE(IsShowing(win.Dialog())) << "the dialog stays for another try";
        EXPECT_EQ(window.turnplate->GetRate(), win.rate) << "the needle stays";
        win.DeclineTheDialog();
        EXPECT_EQ(Money(), win.before);
        ASSERT_TRUE(Shown(window.btn_normal));
        win.stage.Game().Click(window.btn_normal->GetGameObject());
        win.stage.Game().Click(window.btn_ADS->GetGameObject());
        EXPECT_EQ(Money(), win.before + win.Reward());
    }
}

} // namespace
