#include "windows/UI_ADUpgrade.h"

#include "balance/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_Menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using support::MenuFixture;
using td::Eu_ADResult;
using td::Eu_FX;
using td::UI_ADUpgrade;

// Past the upgrade offer's level, broke, and with odds that make every visit offer the ad.
constexpr int kOfferLevel = 30;
constexpr int kStartLevel = 3;
constexpr int kCertainOdds = 100;

std::map<Eu_FX, std::string> Broke(std::map<Eu_FX, std::string> saved) {
    saved[Eu_FX::Money] = std::to_string(0);
    saved[Eu_FX::ADOdds_Upgrade] = std::to_string(kCertainOdds);
    saved[Eu_FX::AtkLv] = std::to_string(kStartLevel);
    saved[Eu_FX::SkillLv] = std::to_string(kStartLevel);
    saved.try_emplace(Eu_FX::FreeAD_Upgrade, "0");
    saved.try_emplace(Eu_FX::DoNotTipsUpgrade, "0");
    return saved;
}

int Stored(Eu_FX key) {
    return td::SaveData::Instance()->GetInt(key);
}

bool IsShowing() {
    const UI_ADUpgrade* dialog = UI_ADUpgrade::Instance();
    return dialog && dialog->UIState == td::UIState::Showing;
}

// A video was asked for: the install's first request waits for its permission step.
bool VideoRequested() {
    return td::ADManager::Instance()->IsADPlaying();
}

// The player presses the upgrade button short of coins, and the dialog finishes opening; whether
// the press asked for a video at once goes to `videoRequested`.
UI_ADUpgrade* PressUpgrade(MenuFixture& menu, bool isAtk, bool* videoRequested = nullptr) {
    menu.Game().Click(menu.Menu().UpgradeBtn(isAtk).GetGameObject());
    if (videoRequested) *videoRequested = VideoRequested();
    menu.WaitForInput();
    return IsShowing() ? UI_ADUpgrade::Instance() : nullptr;
}

bool FingerHandShown(MenuFixture& menu) {
    return menu.Part("body/tran_techFinger/img").ActiveInHierarchy();
}

// The guide finger comes to the play button once the menu's longest wait is over.
void WaitForFinger(MenuFixture& menu) {
    menu.Game().StepSeconds(td::UI_Menu::kFingerStartDelay + td::UI_Menu::kLongestFingerInterval);
}

// Short of coins with the ad allowed, a press asks first and names what the video brings; a
// player who ticked "do not ask again" gets no dialog, and nothing is bought either way.
TEST(UI_ADUpgrade, ThePressShortOfCoinsAsksFirstUnlessThePlayerSaidNotTo) {
    struct Case {
        bool isAtk;
        const char* doNotTips;
        const char* info;
    };
    const Case cases[] = {
        {true, "0", "弓弩伤害 <color=#00A93E>Lv+4</color>"},
        {false, "0", "魔法伤害 <color=#00A93E>Lv+4</color>"},
        {true, "1", nullptr},
    };
    for (const Case& c : cases) {
        MenuFixture menu(kOfferLevel, Broke({{Eu_FX::DoNotTipsUpgrade, c.doNotTips}}));
        WaitForFinger(menu);
        ASSERT_TRUE(FingerHandShown(menu));
        bool videoRequested = false;
        const UI_ADUpgrade* dialog = PressUpgrade(menu, c.isAtk, &videoRequested);
        EXPECT_EQ(dialog != nullptr, c.info != nullptr) << c.isAtk << c.doNotTips;
        EXPECT_EQ(videoRequested, dialog == nullptr) << c.isAtk << c.doNotTips;
        if (dialog) {
            EXPECT_EQ(dialog->txt_upgradeInfo->text, c.info);
            EXPECT_FALSE(dialog->obj_freeAD->ActiveSelf());
            EXPECT_FALSE(dialog->doNotTips.obj_doNotTipsMark->ActiveSelf());
            EXPECT_FALSE(FingerHandShown(menu)) << "the dialog covers the finger";
        }
        EXPECT_EQ(Stored(c.isAtk ? Eu_FX::AtkLv : Eu_FX::SkillLv), kStartLevel);
    }
}

// A free use grants four levels at once, costs no coins and is used up; the menu then offers no
// second ad-paid upgrade before the next stage.
TEST(UI_ADUpgrade, AFreeUseGrantsFourLevelsAtNoCostOnce) {
    for (const bool isAtk : {true, false}) {
        MenuFixture menu(kOfferLevel, Broke({{Eu_FX::FreeAD_Upgrade, "1"}}));
        WaitForFinger(menu);
        const int expectMaxLevel = Stored(Eu_FX::ExpectMaxLevel);
        UI_ADUpgrade* dialog = PressUpgrade(menu, isAtk);
        ASSERT_NE(dialog, nullptr) << isAtk;
        EXPECT_TRUE(dialog->obj_freeAD->ActiveSelf());

        menu.Game().Click(dialog->btn_yes->GetGameObject());
        EXPECT_FALSE(VideoRequested()) << "a free use plays no video";
        const Eu_FX level = isAtk ? Eu_FX::AtkLv : Eu_FX::SkillLv;
        EXPECT_EQ(Stored(level), kStartLevel + 4) << isAtk;
        EXPECT_EQ(Stored(Eu_FX::ExpectMaxLevel), expectMaxLevel + 4);
        EXPECT_EQ(Stored(Eu_FX::Money), 0);
        EXPECT_EQ(Stored(Eu_FX::FreeAD_Upgrade), 0);
        EXPECT_FALSE(IsShowing()) << "the dialog closes on the upgrade";
        menu.WaitForInput();
        EXPECT_TRUE(FingerHandShown(menu));

        const char* otherAds = isAtk ? "body/rect_info/obj_upgrade/UIItem_UpgradeBtnSkill/obj_ads"
                                     : "body/rect_info/obj_upgrade/UIItem_UpgradeBtnAtk/obj_ads";
        EXPECT_FALSE(menu.Part(otherAds).ActiveSelf());
        EXPECT_TRUE(menu.Menu().UpgradeBtn(!isAtk).IsGray()) << "both buttons go back to prices";
        EXPECT_EQ(PressUpgrade(menu, !isAtk), nullptr) << "no second ad-paid upgrade";
        EXPECT_EQ(Stored(level), kStartLevel + 4);
    }
}

// Only a video's success grants the upgrade and closes the dialog; every other verdict leaves it
// open for another try.
TEST(UI_ADUpgrade, OnlyASuccessfulVideoGrantsTheUpgrade) {
    MenuFixture menu(kOfferLevel, Broke({}));
    UI_ADUpgrade* dialog = PressUpgrade(menu, true);
    ASSERT_NE(dialog, nullptr);
    menu.Game().Click(dialog->btn_yes->GetGameObject());
    EXPECT_TRUE(VideoRequested());
    for (const Eu_ADResult verdict : {Eu_ADResult::NoAD, Eu_ADResult::Failed, Eu_ADResult::Skip,
                                      Eu_ADResult::TimeTooShort, Eu_ADResult::CloseWithouResult}) {
        dialog->OnADResult(verdict);
        EXPECT_EQ(Stored(Eu_FX::AtkLv), kStartLevel) << td::ADResultName(verdict);
        EXPECT_TRUE(IsShowing()) << td::ADResultName(verdict);
    }
    dialog->OnADResult(Eu_ADResult::Sucess);
    EXPECT_EQ(Stored(Eu_FX::AtkLv), kStartLevel + 4);
    EXPECT_EQ(Stored(Eu_FX::Money), 0);
    EXPECT_FALSE(IsShowing());
    dialog->OnADResult(Eu_ADResult::Sucess);
    EXPECT_EQ(Stored(Eu_FX::AtkLv), kStartLevel + 4) << "a late verdict grants nothing more";
}

// A player who ticked "do not ask again" gets the video directly, and its success grants the
// upgrade as the dialog's would.
TEST(UI_ADUpgrade, WithoutTheDialogTheVideosSuccessStillGrantsTheUpgrade) {
    MenuFixture menu(kOfferLevel, Broke({{Eu_FX::DoNotTipsUpgrade, "1"}}));
    td::UIItem_UpgradeBtn& button = menu.Menu().UpgradeBtn(false);
    menu.Game().Click(button.GetGameObject());
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(VideoRequested());
    button.OnAdsResult(Eu_ADResult::Failed);
    EXPECT_EQ(Stored(Eu_FX::SkillLv), kStartLevel);
    button.OnAdsResult(Eu_ADResult::Sucess);
    EXPECT_EQ(Stored(Eu_FX::SkillLv), kStartLevel + 4);
    EXPECT_EQ(Stored(Eu_FX::Money), 0);
}

// No and the veil close the dialog without an upgrade; the tick is kept for good when the dialog
// closes ticked, although no video was watched, and the finger comes back.
TEST(UI_ADUpgrade, NoAndTheVeilCloseItAndKeepTheTickWithoutAVideo) {
    struct Case {
        bool onVeil;
        int ticks;
    };
    for (const Case c : {Case{false, 0}, Case{false, 1}, Case{true, 1}, Case{true, 2}}) {
        MenuFixture menu(kOfferLevel, Broke({}));
        WaitForFinger(menu);
        UI_ADUpgrade* dialog = PressUpgrade(menu, true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(FingerHandShown(menu));
        for (int tick = 0; tick < c.ticks; ++tick) {
            menu.Game().Click(dialog->doNotTips.btn_doNotTips->GetGameObject());
        }
        const bool ticked = c.ticks % 2 == 1;
        EXPECT_EQ(dialog->doNotTips.obj_doNotTipsMark->ActiveSelf(), ticked);
        if (c.onVeil) {
            menu.Game().ClickNearCorner(dialog->btn_blackMask->GetGameObject());
        } else {
            menu.Game().Click(dialog->btn_no->GetGameObject());
        }
        EXPECT_FALSE(IsShowing()) << c.onVeil << c.ticks;
        EXPECT_EQ(Stored(Eu_FX::DoNotTipsUpgrade), ticked ? 1 : 0) << c.onVeil << c.ticks;
        EXPECT_EQ(Stored(Eu_FX::AtkLv), kStartLevel);
        menu.WaitForInput();
        EXPECT_TRUE(FingerHandShown(menu));
    }
}

} // namespace
