/*
 * Shows one language's name and makes a click switch the game to it. The click handler is added
 * once, in UIGetComponent, and reads lanID only when clicked, so calling SetData again changes
 * what the button selects without wiring it anew.
 */
#include "windows/UIItem_LanBtn.h"

#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "localisation/LanguageManager.h"

namespace td {

void UIItem_LanBtn::UIGetComponent() {
    txt_lanName = ChildComponent<engine::Text>("txt_lanName");
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    if (!txt_lanName || !button) {
        throw engine::DataError("a language button needs a Button and its text txt_lanName");
    }
    button->onClick.Add([this] { OnClick(); });
}

void UIItem_LanBtn::SetData(engine::SystemLanguage language) {
    GetGameObject().SetActive(true);
    lanID = language;
    txt_lanName->text = std::string(LanguageManager::DisplayName(language));
}

void UIItem_LanBtn::OnClick() {
    LanguageManager::Instance()->ChangeLanguage(lanID);
}

} // namespace td
