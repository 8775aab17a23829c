#pragma once

#include "engine/SystemLanguage.h"
#include "ui/BaseUIItem.h"

namespace engine {
class Text;
}

namespace td {

// One language on the settings window: it names the language in that language's own words,
// and a press makes it the game's language.
class UIItem_LanBtn final : public BaseUIItem {
public:
    engine::Text* txt_lanName = nullptr;
    engine::SystemLanguage lanID = engine::SystemLanguage::ChineseSimplified;

    // Shows the button for `language`.
    void SetData(engine::SystemLanguage language);

protected:
    void UIGetComponent() override;

private:
    void OnClick();
};

} // namespace td
