#pragma once

#include "engine/Sequence.h"
#include "ui/BaseUI.h"

#include <string_view>

namespace engine {
class Button;
}

namespace td {

// The window of a lost stage: it shows itself for a moment and goes back to the menu, sooner
// when the player taps it. Either way the menu comes once.
class UI_StageLose final : public BaseUI<UI_StageLose> {
public:
    static constexpr std::string_view kWindowName = "UI_StageLose";
    // How long the defeat stands before the window closes by itself.
    static constexpr float kShowTime = 1.5f;
    // From the start of the closing to the menu.
    static constexpr float kToMenuTime = 0.4f;

    engine::Button* btn_blackMask = nullptr;
    engine::Sequence sequence;

protected:
    void UIGetComponent() override;
    void OnOpen() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void CloseToMenu();
};

} // namespace td
