#pragma once

#include "windows/YesNoTips.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace td {

// The prompt before the player is sent out of the game to the store: a title, a sentence, and
// yes or no, which the caller hears before the prompt closes (true: go to the store). A yes is
// counted as a rating the player meant to give, whether or not the store then opens.
class UI_TipRate final : public YesNoTips<UI_TipRate> {
public:
    static constexpr std::string_view kWindowName = "UI_TipRate";

    engine::GameObject* rect_btns = nullptr;

protected:
    void UIGetComponent() override;
    void OnYes() override;
};

} // namespace td
