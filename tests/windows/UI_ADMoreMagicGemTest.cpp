#include "windows/UI_ADMoreMagicGem.h"

#include "balance/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"
#include "services/ADManager.h"
#include "windows/UI_Menu.h"
#include "windows/UI_Rate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using support::MenuFixture;
using td::Eu_ADResult;
using td::Eu_FX;
using td::UI_ADMoreMagicGem;

// Past the offer's level; the buff and its count as the test gives them.
constexpr int kLevel = 30;

std::map<Eu_FX, std::string> Offer(std::map<Eu_FX, std::string> saved) {
    saved.try_emplace(Eu_FX::FreeAD_FastGem, "0");
    saved.try_emplace(Eu_FX::UnlockMagicGemADWtachedTimes, "0");
    saved.try_emplace(Eu_FX::FastGem_VaildLevel, "0");
    return saved;
}

int Stored(Eu_FX key) {
    return td::SaveData::Instance()->GetInt(key);
}

int Forever() {
    return td::ConfigManager::Instance()->FastGem_ForverUnlockTimes();
}

bool IsShowing() {
    const UI_ADMoreMagicGem* window = UI_ADMoreMagicGem::Instance();
    return window && window->UIState == td::UIState::Showing;
}

// The player presses the menu's fast-gem button; the window finishes opening.
UI_ADMoreMagicGem* Open(MenuFixture& menu) {
    menu.Game().Click(menu.Part("body/btns/btn_fastGem"));
    menu.WaitForInput();
    return IsShowing() ? UI_ADMoreMagicGem::Instance() : nullptr;
}

const engine::Text& Counter(MenuFixture& menu) {
    return *menu.Part("body/btns/btn_fastGem/txt_fastGem").GetComponent<engine::Text>();
}

// The texts name how much faster the gems charge, for how many stages, and how far the player
// is on the way to having it for good.
TEST(UI_ADMoreMagicGem, ItsTextsNameTheGainTheStagesAndTheProgress) {
    MenuFixture menu(kLevel, Offer({{Eu_FX::UnlockMagicGemADWtachedTimes, "1"}}));
    const UI_ADMoreMagicGem* window = Open(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->txt_des1->text, fmt::format("看一段视频，接下来10关魔法宝石充能加快{0}",
                                                  td::ConfigManager::Instance()->ExGemValue()));
    EXPECT_EQ(window->txt_des2->text, fmt::format("看满次数后永久加快(1/{0})", Forever()));
    EXPECT_FALSE(window->obj_freeAD->ActiveSelf());
}

// A free use grants the buff without a video, is used up and marks the player for the rating
// question; the window stays open for a paid take.
TEST(UI_ADMoreMagicGem, AFreeUseGrantsTheBuffOnceAndTheWindowStaysOpen) {
    MenuFixture menu(kLevel, Offer({{Eu_FX::FreeAD_FastGem, "1"}}));
    UI_ADMoreMagicGem* window = Open(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->obj_freeAD->ActiveSelf());
    EXPECT_FALSE(window->ShowRate());

    menu.Game().Click(window->btn_yes->GetGameObject());
    EXPECT_FALSE(td::ADManager::Instance()->IsADPlaying()) << "no video for a free use";
    EXPECT_EQ(Stored(Eu_FX::UnlockMagicGemADWtachedTimes), 1);
    EXPECT_EQ(Stored(Eu_FX::FastGem_VaildLevel), td::ConfigManager::FastGem_OnceUnlockLastlevel);
    EXPECT_EQ(Stored(Eu_FX::FreeAD_FastGem), 0);
    EXPECT_TRUE(window->ShowRate());
    EXPECT_TRUE(IsShowing());
    EXPECT_FALSE(window->obj_freeAD->ActiveSelf());
    EXPECT_EQ(Counter(menu).text, "10");

    menu.WaitForInput();
    menu.Game().Click(window->btn_yes->GetGameObject());
    EXPECT_TRUE(td::ADManager::Instance()->IsADPlaying());
    window->OnADResult(Eu_ADResult::Skip);
    EXPECT_EQ(Stored(Eu_FX::UnlockMagicGemADWtachedTimes), 1) << "a skipped video grants nothing";
}

// The take that reaches "forever" closes the window and gives the finger back; the menu's
// counter says so and its button no longer opens the offer.
TEST(UI_ADMoreMagicGem, TheTakeThatMakesItForeverClosesTheWindow) {
    MenuFixture menu(kLevel, Offer({}));
    // The limit depends on the test group, which the game draws.
    menu.Game().Save().SetInt(Eu_FX::UnlockMagicGemADWtachedTimes, Forever() - 1);
    menu.Game().StepSeconds(td::UI_Menu::kFingerStartDelay + td::UI_Menu::kLongestFingerInterval);
    const engine::GameObject& hand = menu.Part("body/tran_techFinger/img");
    UI_ADMoreMagicGem* window = Open(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(hand.ActiveInHierarchy()) << "the window covers the finger";

    window->OnADResult(Eu_ADResult::Sucess);
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(hand.ActiveInHierarchy());
    EXPECT_EQ(Stored(Eu_FX::UnlockMagicGemADWtachedTimes), Forever());
    EXPECT_EQ(Counter(menu).text, "永久");
    menu.WaitForInput();
    EXPECT_EQ(Open(menu), nullptr);
}

// No and the veil close the window, give the finger back and grant nothing.
TEST(UI_ADMoreMagicGem, NoAndTheVeilCloseIt) {
    for (const bool onVeil : {false, true}) {
        MenuFixture menu(kLevel, Offer({}));
        menu.Game().StepSeconds(td::UI_Menu::kFingerStartDelay +
                                td::UI_Menu::kLongestFingerInterval);
        UI_ADMoreMagicGem* window = Open(menu);
        ASSERT_NE(window, nullptr);
        if (onVeil) {
            menu.Game().ClickNearCorner(window->btn_blackMask->GetGameObject());
        } else {
            menu.Game().Click(window->btn_no->GetGameObject());
        }
        EXPECT_FALSE(IsShowing()) << onVeil;
        EXPECT_TRUE(menu.Part("body/tran_techFinger/img").ActiveInHierarchy()) << onVeil;
        EXPECT_EQ(Stored(Eu_FX::UnlockMagicGemADWtachedTimes), 0);
    }
}

// In the group whose gift is the free turn, a player who took it is asked for a rating half a
// second after closing the window; other groups, or a player who took no free turn, are not.
TEST(UI_ADMoreMagicGem, ClosingAfterAFreeTurnAsksForARatingInTheGiftGroupOnly) {
    struct Case {
        td::Eu_TestVer group;
        bool tookFreeTurn;
        bool asked;
    };
    const Case cases[] = {
        {td::Eu_TestVer::ug_mm_as_fg_0, true, true},
        {td::Eu_TestVer::ug_mm_as_fg_0, false, false},
        {td::Eu_TestVer::ug_mm_as_fg_1, true, false},
    };
    for (const Case& c : cases) {
        MenuFixture menu(kLevel, Offer({{Eu_FX::FreeAD_FastGem, "1"}}));
        td::TestVer::Instance()->Version = c.group;
        // Not asked yet; the menu of this visit asked nothing.
        menu.Game().Save().SetInt(Eu_FX::HaveShowRate, 0);
        UI_ADMoreMagicGem* window = Open(menu);
        ASSERT_NE(window, nullptr);
        if (c.tookFreeTurn) {
            menu.Game().Click(window->btn_yes->GetGameObject());
            menu.WaitForInput();
        }
        menu.Game().Click(window->btn_no->GetGameObject());
        menu.Game().StepSeconds(0.45);
        EXPECT_EQ(td::UI_Rate::Instance(), nullptr) << "not before half a second";
        menu.Game().StepSeconds(0.1);
        const td::UI_Rate* question = td::UI_Rate::Instance();
        EXPECT_EQ(question && question->UIState == td::UIState::Showing, c.asked)
            << td::TestVerName(c.group) << (c.tookFreeTurn ? ", free turn taken" : "");
    }
}

} // namespace
