#include "windows/UI_Credit.h"

#include "engine/DataError.h"

namespace td {

void UI_Credit::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_yes = ChildButton("btns/btn_yes");
    if (!btn_blackMask || !btn_yes) {
        throw engine::DataError("the window UI_Credit misses one of its parts");
    }
}

void UI_Credit::OnButtonClick(const std::string& btnKey) {
    // A second tap while the card is already on its way out would close it twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_blackMask" || btnKey == "btn_yes") AnimationClose();
}

} // namespace td
