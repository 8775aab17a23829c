#include "windows/UI_Tips.h"

#include "engine/DataError.h"
#include "engine/Text.h"

#include <utility>

namespace td {

void UI_Tips::UIGetComponent() {
    txt_content = ChildComponent<engine::Text>("btns/bg2/txt_content");
    txt_tittle = ChildComponent<engine::Text>("btns/txt_tittle");
    btn_yes = ChildButton("btns/btn_yes");
    btn_no = ChildButton("btns/btn_no");
    if (!txt_content || !txt_tittle || !btn_yes || !btn_no) {
        throw engine::DataError("the window UI_Tips misses one of its parts");
    }
}

void UI_Tips::ShowTips(const std::string& tittle, const std::string& content,
                       std::function<void(bool)> pCallback) {
    callback = std::move(pCallback);
    txt_tittle->text = tittle;
    txt_content->text = content;
}

void UI_Tips::OnButtonClick(const std::string& btnKey) {
    // A second tap while the dialog is on its way out would answer twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_yes") Answer(true);
    if (btnKey == "btn_no") Answer(false);
}

void UI_Tips::Answer(bool yes) {
    if (callback) callback(yes);
    AnimationClose();
}

} // namespace td
