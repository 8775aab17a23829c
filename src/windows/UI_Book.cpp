/*
 * Shows a page for each unlocked enemy kind, filled anew whenever the book opens. UIGetComponent
 * makes the pool from the page it finds, so it has to run before OnOpen. The buttons that close
 * the book also bring back the finger OnOpen hid.
 */
#include "windows/UI_Book.h"

#include "balance/ConfigManager.h"
#include "engine/DataError.h"
#include "windows/UIItem_EnemyInfo.h"
#include "windows/UI_Menu.h"

namespace td {

void UI_Book::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_close = ChildButton("btns/btn_close");
    UIItem_EnemyInfo* page =
        ChildComponent<UIItem_EnemyInfo>("btns/Scroll View/Viewport/Content/UIItem_EnemyInfo");
    if (!btn_blackMask || !btn_close || !page) {
        throw engine::DataError("the window UI_Book misses one of its parts");
    }
    pool.emplace(*page);
}

void UI_Book::OnOpen() {
    UI_Menu::SetMenuFingerModelVisable(false);
    // Takes back the last visit's pages first; otherwise the new ones would come on top of them.
    pool->ResetAll();
    for (const Eu_EnemyType kind : ConfigManager::Instance()->GetUnlockedEnemyArray()) {
        pool->GeteItem().SetData(static_cast<int>(kind));
    }
}

void UI_Book::OnButtonClick(const std::string& btnKey) {
    // A second tap while the book is already on its way out would close it twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_blackMask" || btnKey == "btn_close") {
        UI_Menu::SetMenuFingerModelVisable(true);
        AnimationClose();
    }
}

} // namespace td
