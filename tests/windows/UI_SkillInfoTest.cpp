#include "windows/UI_SkillInfo.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"
#include "windows/SkillGridStore.h"
#include "windows/UIItem_SkillGrid.h"
#include "windows/UI_Menu.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using support::MenuFixture;
using td::Eu_SkillName;
using td::UI_SkillInfo;

constexpr int kLevel = 30;
constexpr double kClosed = 0.5;
constexpr const char* kFirstSlot =
    "body/rect_info/bg (1)/SkillGridStoreGroup/UIItem_SkillGridStore (1)";

bool Shows(const td::UIItem_SkillGrid& card, const char* part) {
    return card.GetGameObject().Find(part)->ActiveSelf();
}

// A tap on an unlocked skill of the menu's grid opens its information: the skill drawn at gem
// levels 2 and 3, and what each of those levels makes grow.
TEST(UI_SkillInfo, ATapOnAGridSlotShowsThatSkillAtLevelsTwoAndThree) {
    MenuFixture menu(kLevel);
    const td::SkillGridStore& slot = *menu.Part(kFirstSlot).GetComponent<td::SkillGridStore>();
    menu.Game().Click(slot.GetGameObject());
    menu.WaitForInput();
    const UI_SkillInfo* info = UI_SkillInfo::Instance();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->UIState, td::UIState::Showing);
    const std::string icon = fmt::format("skill{0}", static_cast<int>(slot.eu_SkillName));
    for (const td::UIItem_SkillGrid* card : {info->UIItem_skillGrid1, info->UIItem_skillGrid2}) {
        EXPECT_EQ(
            card->GetGameObject().Find("img_skill")->GetComponent<engine::Image>()->SpriteName(),
            icon);
    }
    EXPECT_TRUE(Shows(*info->UIItem_skillGrid1, "obj_lv2Gem"));
    EXPECT_FALSE(Shows(*info->UIItem_skillGrid1, "obj_lv3Gem"));
    EXPECT_TRUE(Shows(*info->UIItem_skillGrid2, "obj_lv2Gem"));
    EXPECT_TRUE(Shows(*info->UIItem_skillGrid2, "obj_lv3Gem"));
}

// Each level's line names what grows and by how much, one space between them.
TEST(UI_SkillInfo, EachLevelsLineNamesWhatGrowsAndByHowMuch) {
    struct Case {
        Eu_SkillName skill;
        const char* second;
        const char* third;
    };
    const Case cases[] = {
        {Eu_SkillName::Fire, "范围 <color=#229944>+20%</color>",
         "持续时间 <color=#229944>+15%</color>"},
        {Eu_SkillName::Lightning, "闪电数量 <color=#229944>5</color>",
         "闪电数量 <color=#229944>6</color>"},
        {Eu_SkillName::FingerSlash, "范围 <color=#229944>+12%</color>",
         "使用次数 <color=#229944>4</color>"},
        {Eu_SkillName::Tracer, "弹数 <color=#229944>+25%</color>",
         "弹数 <color=#229944>+20%</color>"},
    };
    MenuFixture menu(kLevel);
    UI_SkillInfo& info = *UI_SkillInfo::Show();
    for (const Case& c : cases) {
        info.SetDate(c.skill);
        EXPECT_EQ(info.txt_lv2Effect->text, c.second);
        EXPECT_EQ(info.txt_lv3Effect->text, c.third);
    }
}

// The close button and the veil both close it with its animation; the menu's guide hand is
// hidden while the card covers it and back once it goes.
TEST(UI_SkillInfo, TheCloseButtonAndTheVeilCloseItAndGiveTheHandBack) {
    for (const bool veil : {false, true}) {
        MenuFixture menu(2);
        menu.Game().StepSeconds(1.1);
        engine::GameObject& hand = menu.Part("body/tran_techFinger/img");
        ASSERT_TRUE(hand.ActiveSelf());
        UI_SkillInfo& info = *UI_SkillInfo::Show();
        info.SetDate(Eu_SkillName::Lightning);
        menu.WaitForInput();
        EXPECT_FALSE(hand.ActiveSelf()) << "veil " << veil;

        if (veil) {
            menu.Game().ClickNearCorner(info.btn_blackMask->GetGameObject());
        } else {
            menu.Game().Click(info.btn_close->GetGameObject());
        }
        EXPECT_EQ(info.UIState, td::UIState::Hiding) << "veil " << veil;
        EXPECT_TRUE(hand.ActiveSelf()) << "veil " << veil;
        menu.Game().StepSeconds(kClosed);
        EXPECT_EQ(info.UIState, td::UIState::Hide) << "veil " << veil;
    }
}

} // namespace
