#pragma once

#include "ui/BaseUI.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace td {

// The login card for a channel whose login starts with a tap: the player taps, the channel's
// callback starts the login, and input waits a moment for the service to take over the screen.
// The channel closes it once the player is in.
class UI_Login final : public BaseUI<UI_Login> {
public:
    static constexpr std::string_view kWindowName = "UI_Login";
    static constexpr const char* kClickReport = "MultiPlatformAdaptor.OnLoginClick";
    static constexpr float kClickBlockTime = 2;
    static constexpr float kLoadingIconPosY = -80;

    engine::Button* btn_yes = nullptr;
    std::function<void()> LoginClickCallback;

protected:
    void UIGetComponent() override;
    void OnButtonClick(const std::string& btnKey) override;
};

} // namespace td
