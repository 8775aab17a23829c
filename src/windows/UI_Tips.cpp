#include "windows/UI_Tips.h"

#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

#include <utility>

namespace td {

void UI_Tips::UIGetComponent() {
    txt_content = ChildComponent<engine::Text>("btns/bg2/txt_content");
    txt_tittle = ChildComponent<engine::Text>("btns/txt_tittle");
    btn_yes = ChildButton("btns/btn_yes");
    btn_no = ChildButton("btns/btn_no");
    yesText = ChildComponent<engine::Text>("btns/btn_yes/txt_label");
    noText = ChildComponent<engine::Text>("btns/btn_no/txt_label");
    if (!txt_content || !txt_tittle || !btn_yes || !btn_no || !yesText || !noText) {
        throw engine::DataError("the window UI_Tips misses one of its parts");
    }
    yesPlace = btn_yes->GetGameObject().GetComponent<engine::RectTransform>();
    if (!yesPlace) throw engine::DataError("the window UI_Tips has a yes button without a place");
    templateYesX = yesPlace->AnchoredPosition().x;
    templateYes = yesText->text;
    templateNo = noText->text;
}

void UI_Tips::ShowTips(const std::string& tittle, const std::string& content,
                       std::function<void(bool)> pCallback) {
    ShowTips(tittle, content, templateYes, templateNo, std::move(pCallback));
}

void UI_Tips::ShowTips(const std::string& tittle, const std::string& content,
                       const std::string& yesLabel, const std::string& noLabel,
                       std::function<void(bool)> pCallback) {
    callback = std::move(pCallback);
    txt_tittle->text = tittle;
    txt_content->text = content;
    yesText->text = yesLabel;
    noText->text = noLabel;
    btn_no->GetGameObject().SetActive(!noLabel.empty());
    yesPlace->SetAnchoredPosition(noLabel.empty() ? 0 : templateYesX,
                                  yesPlace->AnchoredPosition().y);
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
