#include "windows/UI_Book.h"

#include "balance/ConfigManager.h"
#include "battle/EnemyManager.h"
#include "core/CFG_Enemy_Data.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "windows/UIItem_EnemyInfo.h"
#include "windows/UI_Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using support::MenuFixture;
using td::UI_Book;
using td::UIItem_EnemyInfo;

// Far enough into the game that several kinds are unlocked.
constexpr int kLevel = 30;
constexpr double kClosed = 0.5;

// The pages the book shows, top left first.
std::vector<UIItem_EnemyInfo*> ShownPages(const UI_Book& book) {
    const engine::GameObject* content =
        book.GetGameObject().Find("btns/Scroll View/Viewport/Content");
    std::vector<UIItem_EnemyInfo*> pages;
    for (std::size_t i = 0; content && i < content->ChildCount(); ++i) {
        engine::GameObject& page = *content->Child(i);
        if (page.ActiveSelf()) pages.push_back(page.GetComponent<UIItem_EnemyInfo>());
    }
    return pages;
}

int ShownPoints(const UIItem_EnemyInfo::Points& points) {
    return static_cast<int>(std::ranges::count_if(
        points, [](const engine::GameObject* point) { return point->ActiveSelf(); }));
}

// The figures hanging under a page: the first child, and no others.
std::vector<std::string> FiguresOf(const UIItem_EnemyInfo& page) {
    std::vector<std::string> figures;
    const engine::GameObject& object = page.GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const std::string& name = object.Child(i)->Name();
        if (name.ends_with("_ui")) figures.push_back(name);
    }
    return figures;
}

UI_Book& OpenBook(MenuFixture& menu) {
    menu.Game().Click(menu.Part("body/btns/btn_book"));
    menu.WaitForInput();
    UI_Book* book = UI_Book::Instance();
    if (!book) throw std::logic_error("the book button opened no book");
    return *book;
}

// Every unlocked kind has its page, in the order the kinds were unlocked, with its figure first
// (drawn behind the rest), its three ratings from the enemy table, its description, and the red
// dot exactly on the kinds the player had not looked at before this opening.
TEST(UI_Book, ItShowsEveryUnlockedKindInOrderWithItsRatingsAndRedDot) {
    MenuFixture menu(kLevel);
    const std::vector<td::Eu_EnemyType> unlocked =
        td::ConfigManager::Instance()->GetUnlockedEnemyArray();
    ASSERT_GE(unlocked.size(), 3u);
    const int seenBefore = static_cast<int>(unlocked[1]);
    menu.Game().Save().SetIntList(td::Eu_FX::RedPoint_EnemyShowed, {seenBefore});

    UI_Book& book = OpenBook(menu);
    const std::vector<UIItem_EnemyInfo*> pages = ShownPages(book);
    ASSERT_EQ(pages.size(), unlocked.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int id = static_cast<int>(unlocked[i]);
        const UIItem_EnemyInfo& page = *pages[i];
        const td::CFG_Enemy_Data& row = *td::EnemyManager::Instance()->GetEnemyCFGByID(id);
        EXPECT_EQ(page.GetGameObject().Child(0)->Name(), UIItem_EnemyInfo::FigureName(id)) << id;
        EXPECT_EQ(ShownPoints(page.hpPoints), std::min(row.ui_hp, 4)) << id;
        EXPECT_EQ(ShownPoints(page.moveSpeedPoints), std::min(row.ui_moveSpeed, 4)) << id;
        EXPECT_EQ(ShownPoints(page.atkPoints), std::min(row.ui_atk, 4)) << id;
        EXPECT_FALSE(page.txt_des->text.empty()) << id;
        EXPECT_EQ(page.obj_RedPoint->ActiveSelf(), id != seenBefore) << id;
    }
    EXPECT_FALSE(menu.Menu().IsBookRedPoint()) << "the menu clears its dot once the book is open";
}

// A kind's figure is named with its id in at least two digits.
TEST(UI_Book, AFiguresNameWritesTheIdInTwoDigits) {
    EXPECT_EQ(UIItem_EnemyInfo::FigureName(7), "enemy07_ui");
    EXPECT_EQ(UIItem_EnemyInfo::FigureName(10), "enemy10_ui");
    EXPECT_EQ(UIItem_EnemyInfo::FigureName(12), "enemy12_ui");
}

// Opened again, the book reuses its pages and gives each old figure back before it takes the
// new one, so no page ever carries two and the red dots have gone.
TEST(UI_Book, ReopeningReusesThePagesAndHandsTheFiguresBack) {
    MenuFixture menu(kLevel);
    UI_Book& book = OpenBook(menu);
    const std::vector<UIItem_EnemyInfo*> first = ShownPages(book);
    menu.Game().Click(book.btn_close->GetGameObject());
    menu.Game().StepSeconds(kClosed);
    ASSERT_EQ(book.UIState, td::UIState::Hide);

    OpenBook(menu);
    const std::vector<UIItem_EnemyInfo*> second = ShownPages(book);
    EXPECT_EQ(second, first);
    for (const UIItem_EnemyInfo* page : second) {
        EXPECT_EQ(FiguresOf(*page).size(), 1u);
        EXPECT_FALSE(page->obj_RedPoint->ActiveSelf()) << "seen at the first opening";
    }
}

// The close button and the veil both close the book with its animation, and the menu's guide
// hand, hidden while the book covered it, is back.
TEST(UI_Book, TheCloseButtonAndTheVeilCloseItAndGiveTheHandBack) {
    for (const char* button : {"btn_close", "btn_blackMask"}) {
        MenuFixture menu(2);
        menu.Game().StepSeconds(1.1);
        engine::GameObject& hand = menu.Part("body/tran_techFinger/img");
        ASSERT_TRUE(hand.ActiveSelf()) << button;
        UI_Book& book = OpenBook(menu);
        EXPECT_FALSE(hand.ActiveSelf()) << button << ": the hand shows over the book";

        if (std::string(button) == "btn_close") {
            menu.Game().Click(book.btn_close->GetGameObject());
        } else {
            menu.Game().ClickNearCorner(book.btn_blackMask->GetGameObject());
        }
        EXPECT_EQ(book.UIState, td::UIState::Hiding) << button;
        menu.Game().StepSeconds(kClosed);
        EXPECT_EQ(book.UIState, td::UIState::Hide) << button;
        EXPECT_TRUE(hand.ActiveSelf()) << button;
    }
}

} // namespace
