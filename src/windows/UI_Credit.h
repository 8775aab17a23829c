#pragma once

#include "ui/BaseUI.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace td {

// The credits card of the settings: who made the game and the tools and fonts it is built
// with, under their licences. The card's text lives in its template; the yes button or the veil
// around it closes it.
class UI_Credit final : public BaseUI<UI_Credit> {
public:
    static constexpr std::string_view kWindowName = "UI_Credit";

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_yes = nullptr;

protected:
    void UIGetComponent() override;
    void OnButtonClick(const std::string& btnKey) override;
};

} // namespace td
