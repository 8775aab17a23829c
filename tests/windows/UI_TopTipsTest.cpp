#include "windows/UI_TopTips.h"

#include "balance/ConfigManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using support::MenuFixture;
using td::UI_TopTips;

// The toast's animation, from the drop to the event at its end that closes the window.
constexpr double kToastTime = 2.2;
constexpr double kFrame = 1.0 / 60;

// Each offset puts the message at its own height below the top edge; offset 1 keeps clear of the
// menu's skill grid, which takes a second line from the fifth skill on. The height is the one
// asked for last, whatever the toast showed before.
TEST(UI_TopTips, EachOffsetPutsTheMessageAtItsHeight) {
    struct Case {
        int level;
        std::size_t skills;
        int offset;
        float y;
    };
    const Case cases[] = {
        {20, 4, 0, -44}, {20, 4, 1, -27}, {25, 5, 1, -35},
        {20, 4, 2, -83}, {20, 4, 3, 0},   {20, 4, -1, 0},
    };
    for (const Case& c : cases) {
        MenuFixture menu(c.level);
        ASSERT_EQ(td::ConfigManager::Instance()->GetUnlockedMagicArray().size(), c.skills);
        UI_TopTips::ShowTips("已领取奖励", 2);
        UI_TopTips::ShowTips("已领取奖励", c.offset);
        const UI_TopTips& toast = *UI_TopTips::Instance();
        EXPECT_FLOAT_EQ(toast.rect_ani_tips->AnchoredPosition().y, c.y)
            << "offset " << c.offset << " at level " << c.level;
        EXPECT_EQ(toast.txt_tips->text, "已领取奖励");
    }
}

// The first toast makes the window and shows it; the end of its animation closes it without
// anyone asking, and a later toast shows it again.
TEST(UI_TopTips, AToastMakesItsWindowAndGoesAtTheEndOfItsAnimation) {
    MenuFixture menu(5);
    ASSERT_EQ(UI_TopTips::Instance(), nullptr);
    UI_TopTips::ShowTips("网络连接失败", 0);
    UI_TopTips* toast = UI_TopTips::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->UIState, td::UIState::Showing);
    EXPECT_TRUE(toast->GetGameObject().Find("ani_tips")->ActiveSelf());

    menu.Game().StepSeconds(kToastTime - 0.1);
    EXPECT_EQ(toast->UIState, td::UIState::Showing) << "gone before its animation ended";
    menu.Game().StepSeconds(0.2);
    EXPECT_EQ(toast->UIState, td::UIState::Hide);

    UI_TopTips::ShowTips("再试一次", 0);
    EXPECT_EQ(toast->UIState, td::UIState::Showing);
    EXPECT_EQ(toast->txt_tips->text, "再试一次");
}

// A second toast while the first shows takes its place and gets the whole time on screen: the
// animation starts over, so the window stays until the second's end, not the first's.
TEST(UI_TopTips, ASecondToastReplacesTheFirstAndStartsItOver) {
    MenuFixture menu(5);
    UI_TopTips::ShowTips("第一条", 0);
    menu.Game().StepSeconds(1.5);
    UI_TopTips::ShowTips("第二条", 0);
    const UI_TopTips& toast = *UI_TopTips::Instance();
    EXPECT_EQ(toast.txt_tips->text, "第二条");

    menu.Game().StepSeconds(kToastTime - 0.1);
    EXPECT_EQ(toast.UIState, td::UIState::Showing) << "closed at the first toast's end";
    menu.Game().StepSeconds(0.1 + 4 * kFrame);
    EXPECT_EQ(toast.UIState, td::UIState::Hide);
}

} // namespace
