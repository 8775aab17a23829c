/*
 * Binds the dialog's parts, remembers the template's labels and the yes button's place, and sets
 * both buttons afresh with each question, so that nothing of one question carries over into the
 * next.
 */
#include "windows/UI_Tips.h"

#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

#include <utility>

namespace td {

void UI_Tips::UIGetComponent() {
    // Must come first: btn_yes is dereferenced below, and FindParts throws when it is missing.
    FindParts("btns");
    yesText = ChildComponent<engine::Text>("btns/btn_yes/txt_label");
    noText = ChildComponent<engine::Text>("btns/btn_no/txt_label");
    yesPlace = engine::RectTransform::Of(btn_yes->GetGameObject());
    if (!yesText || !noText || !yesPlace) {
        throw engine::DataError("the window UI_Tips misses its buttons' words or places");
    }
    templateYesX = yesPlace->AnchoredPosition().x;
    templateYes = yesText->text;
    templateNo = noText->text;
}

void UI_Tips::ShowTips(const std::string& tittle, const std::string& content,
                       std::function<void(bool)> answer) {
    ShowTips(tittle, content, templateYes, templateNo, std::move(answer));
}

void UI_Tips::ShowTips(const std::string& tittle, const std::string& content,
                       const std::string& yesLabel, const std::string& noLabel,
                       std::function<void(bool)> answer) {
    // Qualified, because the plain name would pick this class's own three-argument overload, which
    // calls back here without end.
    YesNoTips::ShowTips(tittle, content, std::move(answer));
    yesText->text = yesLabel;
    noText->text = noLabel;
    btn_no->GetGameObject().SetActive(!noLabel.empty());
    // Only x moves; y stays as the template has it.
    yesPlace->SetAnchoredPosition(noLabel.empty() ? 0 : templateYesX,
                                  yesPlace->AnchoredPosition().y);
}

} // namespace td
