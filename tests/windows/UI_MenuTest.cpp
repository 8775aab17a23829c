#include "windows/UI_Menu.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/GameLoader.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "services/OddsManager.h"
#include "ui/TeachFinger.h"
#include "ui/TopBar.h"
#include "windows/SkillGridStore.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_Book.h"
#include "windows/UI_Main.h"
#include "windows/UI_StageLose.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using support::MenuFixture;
using td::Eu_FX;
using td::UI_Menu;
using td::UIState;

constexpr double kFrame = 1.0 / 60;

bool IsStageRunning() {
    return td::BattleStage::Instance()->IsStageRunning;
}

// With exactly the price the press buys the level and leaves nothing; one coin less buys nothing
// and shakes the coin counter instead.
TEST(UI_Menu, AnUpgradeIsBoughtWithExactlyItsPriceAndRefusedOneCoinShort) {
    struct Case {
        int shortBy;
        int levelAfter;
    };
    for (const Case c : {Case{0, 4}, Case{1, 3}}) {
        MenuFixture menu(2, {{Eu_FX::AtkLv, "3"}});
        td::SaveData& save = menu.Game().Save();
        const int price = td::ConfigManager::Instance()->GetAtkUpgradeCost();
        save.SetInt(Eu_FX::Money, price - c.shortBy);
        td::UIItem_UpgradeBtn& button = menu.Menu().UpgradeBtn(true);
        EXPECT_EQ(button.IsGray(), c.shortBy > 0) << "short by " << c.shortBy;

        menu.Game().Click(button.GetGameObject());
        EXPECT_EQ(save.GetInt(Eu_FX::AtkLv), c.levelAfter) << "short by " << c.shortBy;
        EXPECT_EQ(save.GetInt(Eu_FX::Money), c.shortBy ? price - 1 : 0);
        EXPECT_EQ(td::TopBar::Instance()->ani_moneyBar->IsInState("NotEnoughMoney"), c.shortBy > 0)
            << "short by " << c.shortBy;
    }
}

// Short of coins, a button the menu lets offer an ad shows the ad in place of the price and is
// not gray; without the ad it shows the price, gray. Below the offer's level no visit offers it.
TEST(UI_Menu, AnUpgradeShortOfCoinsOffersTheAdOnlyWhereTheMenuAllowsIt) {
    MenuFixture menu(2);
    td::UIItem_UpgradeBtn& button = menu.Menu().UpgradeBtn(true);
    engine::GameObject& ads = menu.Part("body/rect_info/obj_upgrade/UIItem_UpgradeBtnAtk/obj_ads");
    const auto& cost = *menu.Part("body/rect_info/obj_upgrade/UIItem_UpgradeBtnAtk/txt_cost")
                            .GetComponent<engine::Text>();
    EXPECT_FALSE(ads.ActiveSelf()) << "not offered on this visit";

    button.Flush(true);
    EXPECT_TRUE(ads.ActiveSelf());
    EXPECT_EQ(cost.text, "");
    EXPECT_FALSE(button.IsGray());

    button.Flush(false);
    EXPECT_FALSE(ads.ActiveSelf());
    EXPECT_EQ(cost.text, std::to_string(button.Price()));
    EXPECT_TRUE(button.IsGray());
}

// From its level on, the first visit offers the ad-paid upgrade (the guarantee counter starts
// full), to a player short of coins; below it no visit does.
TEST(UI_Menu, TheAdPaidUpgradeIsOfferedFromItsLevelOn) {
    const int showLevel = td::ConfigManager::UpgradeAD_ShowLevel;
    for (const int level : {showLevel - 1, showLevel}) {
        MenuFixture menu(level, {{Eu_FX::Money, "0"}});
        EXPECT_EQ(menu.Part("body/rect_info/obj_upgrade/UIItem_UpgradeBtnAtk/obj_ads").ActiveSelf(),
                  level >= showLevel)
            << "level " << level;
        EXPECT_EQ(menu.Game().Save().GetInt(Eu_FX::BaoDi_UpgradeAD), level >= showLevel ? 0 : 100)
            << "level " << level << ": a draw only from the offer's level on";
    }
}

// A beginner is shown the play button at once; later players are left alone a little longer, up
// to five seconds after the menu's first second.
// A menu that offered the ad-paid upgrade and closes without one, with a video to be had, makes
// the offer rarer; not when the upgrade was taken, nor when no video could have been watched.
TEST(UI_Menu, LeavingAnOfferedAdUpgradeUnusedMakesItRarer) {
    struct Case {
        const char* name;
        bool usedADUpgrade;
        bool online;
        int oddsAfter;
    };
    constexpr int kOdds = 60;
    const Case cases[] = {
        {"passed by", false, true, kOdds - td::OddsManager::OddsChange},
        {"taken", true, true, kOdds},
        {"no video to be had", false, false, kOdds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ads were set up in an earlier run; the counter makes this visit's offer certain.
        MenuFixture menu(20, {{Eu_FX::PermissionRequested, "1"},
                              {Eu_FX::ADOdds_Upgrade, std::to_string(kOdds)},
                              {Eu_FX::BaoDi_UpgradeAD, "100"},
                              {Eu_FX::Money, "0"}});
        ASSERT_TRUE(menu.Menu().UpgradeBtn(true).OffersAD());
        // Long enough for the simulated networks to store a video.
        menu.Game().StepSeconds(12);
        if (c.usedADUpgrade) td::BattleStage::Instance()->IsThisLevelUseADUpgrade = true;
        if (!c.online) {
            menu.Game().Device().SetInternetReachability(engine::NetworkReachability::NotReachable);
        }
        menu.Game().Click(menu.Menu().PlayButton());
        EXPECT_EQ(menu.Game().Save().GetInt(Eu_FX::ADOdds_Upgrade), c.oddsAfter);
    }
}

TEST(UI_Menu, TheGuideFingerWaitsLongerTheFurtherThePlayerHasCome) {
    struct Case {
        int level;
        double shownAfter;
    };
    for (const Case c : {Case{1, 1}, Case{7, 2}, Case{23, 6}}) {
        MenuFixture menu(c.level);
        UI_Menu& window = menu.Menu();
        window.AnimationClose();
        menu.Game().StepSeconds(1);
        td::GameLoader::Instance()->ShowUIMenu();
        EXPECT_EQ(window.FingerState(), UI_Menu::Eu_MenuFingerState::None);

        menu.Game().StepSeconds(c.shownAfter - 2 * kFrame);
        EXPECT_EQ(window.FingerTarget(), nullptr) << "level " << c.level;
        menu.Game().StepSeconds(4 * kFrame);
        EXPECT_EQ(window.FingerTarget(), &window.PlayButton()) << "level " << c.level;
        EXPECT_EQ(window.FingerState(), UI_Menu::Eu_MenuFingerState::TeachStartGame);
        EXPECT_FLOAT_EQ(window.FingerInterval(), static_cast<float>(c.shownAfter - 1));
        const engine::GameObject& finger = menu.Part("body/tran_techFinger");
        EXPECT_EQ(finger.GetComponent<td::TeachFinger>()->Target(),
                  &window.PlayButton().GetTransform());
        EXPECT_EQ(finger.GetTransform().Position(), window.PlayButton().GetTransform().Position())
            << "level " << c.level;
    }
}

// A dialog over the menu hides the hand alone: the finger keeps its place and its target, and
// the hand comes back when the dialog lets it.
TEST(UI_Menu, HidingTheFingersFigureKeepsTheFingerOnItsTarget) {
    MenuFixture menu(2);
    UI_Menu& window = menu.Menu();
    menu.Game().StepSeconds(1 + 2 * kFrame);
    ASSERT_EQ(window.FingerTarget(), &window.PlayButton());
    engine::GameObject& hand = menu.Part("body/tran_techFinger/img");

    window.SetFingerModelVisable(false);
    menu.Game().StepSeconds(1);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(window.FingerTarget(), &window.PlayButton());

    window.SetFingerModelVisable(true);
    EXPECT_TRUE(hand.ActiveSelf());
}

// An upgrade the coins cover is pointed at instead of the play button, and once it is bought the
// finger moves on to the play button.
TEST(UI_Menu, TheGuideFingerPointsAtAnAffordableUpgradeAndThenAtPlay) {
    MenuFixture menu(2, {{Eu_FX::Money, "500"}});
    UI_Menu& window = menu.Menu();
    menu.Game().StepSeconds(1);
    td::UIItem_UpgradeBtn& atk = window.UpgradeBtn(true);
    EXPECT_EQ(window.FingerTarget(), &atk.GetGameObject());

    menu.Game().Click(atk.GetGameObject());
    menu.Game().StepSeconds(kFrame);
    EXPECT_EQ(window.FingerTarget(), &window.PlayButton());
}

// The book's dot shows while an unlocked enemy kind was never looked at, and opening the book
// clears it for good; an offer's dot shows from the offer's level until its button is pressed.
TEST(UI_Menu, RedDotsShowWhatWasNotSeenAndClearWhenItIs) {
    MenuFixture menu(30);
    UI_Menu& window = menu.Menu();
    ASSERT_TRUE(window.IsBookRedPoint());
    ASSERT_TRUE(window.IsAutoShootRedPoint());
    ASSERT_TRUE(window.IsFastGemRedPoint());

    menu.Game().Click(menu.Part("body/btns/btn_book"));
    // The book covers the menu until it is closed.
    menu.WaitForInput();
    menu.Game().Click(td::UI_Book::Instance()->btn_close->GetGameObject());
    menu.WaitForInput();
    menu.Game().Click(menu.Part("body/btns/btn_moreArrow"));
    EXPECT_FALSE(window.IsBookRedPoint());
    EXPECT_FALSE(window.IsAutoShootRedPoint());
    EXPECT_FALSE(menu.Part("body/btns/btn_book/obj_bookRedPoint").ActiveSelf());
    EXPECT_TRUE(window.IsFastGemRedPoint()) << "each dot clears on its own button";

    window.AnimationClose();
    menu.Game().StepSeconds(1);
    td::GameLoader::Instance()->ShowUIMenu();
    EXPECT_FALSE(window.IsBookRedPoint()) << "cleared for good";
    EXPECT_FALSE(window.IsAutoShootRedPoint()) << "cleared for good";
    EXPECT_EQ(menu.Game().Save().GetString(Eu_FX::RedPoint_AutoShootShowed), "1");
}

TEST(UI_Menu, OffersShowFromTheirLevelsOn) {
    struct Case {
        int level;
        bool autoShoot;
        bool fastGem;
    };
    for (const Case c : {Case{12, false, false}, Case{13, true, false}, Case{16, true, true}}) {
        MenuFixture menu(c.level);
        EXPECT_EQ(menu.Part("body/btns/btn_moreArrow").ActiveSelf(), c.autoShoot) << c.level;
        EXPECT_EQ(menu.Menu().IsAutoShootRedPoint(), c.autoShoot) << c.level;
        EXPECT_EQ(menu.Part("body/btns/btn_fastGem").ActiveSelf(), c.fastGem) << c.level;
        EXPECT_EQ(menu.Menu().IsFastGemRedPoint(), c.fastGem) << c.level;
    }
}

// Unlocked skills fill the grid in skill order from the first slot, the next slot shows the lock
// of the skill to come with its stage, and the rest stay hidden. A slot opened once loses its
// red dot for good; a locked one ignores the tap.
TEST(UI_Menu, TheGridShowsTheUnlockedSkillsInOrderThenTheNextLock) {
    MenuFixture menu(30);
    // In skill order, whatever the order they were unlocked in.
    std::vector<td::Eu_SkillName> unlocked = td::ConfigManager::Instance()->GetUnlockedMagicArray();
    std::ranges::sort(unlocked);
    ASSERT_GE(unlocked.size(), 2u);
    const auto slot = [&menu](std::size_t index) -> td::SkillGridStore& {
        return *menu.Part(fmt::format("body/rect_info/bg (1)/SkillGridStoreGroup/"
                                      "UIItem_SkillGridStore ({0})",
                                      index + 1))
                    .GetComponent<td::SkillGridStore>();
    };
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        EXPECT_FALSE(slot(i).IsLock()) << "slot " << i + 1;
        EXPECT_EQ(slot(i).eu_SkillName, unlocked[i]) << "slot " << i + 1;
        EXPECT_TRUE(slot(i).IsNew()) << "slot " << i + 1;
    }
    td::SkillGridStore& lock = slot(unlocked.size());
    EXPECT_TRUE(lock.IsLock());
    EXPECT_EQ(
        lock.GetGameObject().Find("obj_lock/txt_unlockStage")->GetComponent<engine::Text>()->text,
        fmt::format("第{0}关", td::ConfigManager::Instance()->GetNextUnlockSkillLevel()));
    EXPECT_FALSE(slot(unlocked.size() + 1).GetGameObject().ActiveSelf());

    menu.Game().Click(slot(0).GetGameObject());
    menu.Game().Click(lock.GetGameObject());
    EXPECT_FALSE(slot(0).IsNew());
    EXPECT_EQ(menu.Game().Save().GetIntList(Eu_FX::RedPoint_SkillShowed),
              std::vector<int>{static_cast<int>(unlocked[0])});
    menu.Menu().UpdateSkill();
    EXPECT_FALSE(slot(0).IsNew()) << "opened for good";
    EXPECT_TRUE(slot(1).IsNew());
}

// Before the first skill the tower's gem is a lock; from then on it is a gem. The other slots
// stay hidden.
TEST(UI_Menu, TheGemSlotsShowTheTowersGemOrItsLock) {
    struct Case {
        int level;
        bool owned;
    };
    for (const Case c : {Case{2, false}, Case{30, true}}) {
        MenuFixture menu(c.level);
        const std::string first = "body/rect_info/obj_MpGem/UIItem_gem (1)/";
        EXPECT_EQ(menu.Part(first + "obj_gem").ActiveSelf(), c.owned) << c.level;
        EXPECT_EQ(menu.Part(first + "obj_lock").ActiveSelf(), !c.owned) << c.level;
        for (int slot = 2; slot <= UI_Menu::kGemSlots; ++slot) {
            EXPECT_FALSE(menu.Part(fmt::format("body/rect_info/obj_MpGem/UIItem_gem ({0})", slot))
                             .ActiveSelf())
                << c.level << ", slot " << slot;
        }
    }
}

// Play starts one stage; a press that comes while it runs only says so.
TEST(UI_Menu, ThePlayButtonStartsTheStageOnce) {
    MenuFixture menu(2);
    engine::GameObject& play = menu.Menu().PlayButton();
    menu.Game().Click(play);
    ASSERT_TRUE(IsStageRunning());
    const std::string kinds = menu.Game().Save().GetString(Eu_FX::StageSpawnEnemyID);

    play.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_THAT(support::RecordsMade(menu.Game().Save()),
                testing::Contains(testing::HasSubstr(UI_Menu::kPlayWhileRunning)));
    EXPECT_EQ(menu.Game().Save().GetString(Eu_FX::StageSpawnEnemyID), kinds);
    menu.Game().StepSeconds(3);
    EXPECT_EQ(td::UI_Main::Instance()->UIState, UIState::Showing);
    EXPECT_EQ(menu.Menu().UIState, UIState::Hide);
}

// Menu, stage, the lose window (which leaves for the menu by itself), menu.
TEST(UI_Menu, TheStageCycleRunsThroughTheMenu) {
    MenuFixture menu(2);
    menu.Game().Click(menu.Menu().PlayButton());
    EXPECT_EQ(menu.Menu().UIState, UIState::Hiding) << "the menu closes as the stage starts";
    menu.Game().StepSeconds(td::GameLoader::kStageOpening + 1);
    ASSERT_EQ(td::UI_Main::Instance()->UIState, UIState::Showing);

    td::GameLoader::Instance()->StageFail();
    menu.Game().StepSeconds(1);
    EXPECT_FALSE(IsStageRunning());
    EXPECT_EQ(td::UI_Main::Instance()->UIState, UIState::Hide);
    EXPECT_EQ(td::UI_StageLose::Instance()->UIState, UIState::Showing);
    menu.Game().StepSeconds(2);
    EXPECT_EQ(menu.Menu().UIState, UIState::Showing);

    menu.WaitForInput();
    menu.Game().Click(menu.Menu().PlayButton());
    EXPECT_TRUE(IsStageRunning()) << "and the next stage starts from it";
    EXPECT_THAT(support::RecordsMade(menu.Game().Save()),
                testing::Contains(testing::HasSubstr(UI_Menu::kShowSucess)).Times(1))
        << "the first opening is reported, and only the first";
}

} // namespace
