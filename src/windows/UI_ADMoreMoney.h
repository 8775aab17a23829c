#pragma once

#include "services/Eu_ADResult.h"
#include "ui/BaseUI.h"
#include "windows/DoNotTipsTick.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace td {

// The question before the win window's video for a multiplied reward. Whoever opened it hears
// exactly once how it went: Sucess when a video succeeded, or Failed when the dialog closes
// without one. Ticking "do not ask again" makes the win window play the video directly from then
// on.
class UI_ADMoreMoney final : public BaseUI<UI_ADMoreMoney> {
public:
    static constexpr std::string_view kWindowName = "UI_ADMoreMoney";

    using Callback = std::function<void(Eu_ADResult)>;

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_no = nullptr;
    engine::Button* btn_yes = nullptr;
    engine::Text* txt_content = nullptr;
    DoNotTipsTick doNotTips;

    // Right after Show(): the multiplier the text names, and who hears the outcome.
    void SetData(int rate, Callback _callback);
    void OnADResult(Eu_ADResult result);

protected:
    void UIGetComponent() override;
    void OnClose() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    // Hands `result` over once and forgets the caller.
    void Report(Eu_ADResult result);

    Callback callback;
};

} // namespace td
