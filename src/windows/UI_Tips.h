#pragma once

#include "ui/BaseUI.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace td {

// The yes/no question: a title, a sentence, and two buttons that tell the caller which one was
// tapped before the dialog closes. The answer goes to the callback of the last ShowTips.
class UI_Tips final : public BaseUI<UI_Tips> {
public:
    static constexpr std::string_view kWindowName = "UI_Tips";

    engine::Text* txt_content = nullptr;
    engine::Text* txt_tittle = nullptr;
    engine::Button* btn_yes = nullptr;
    engine::Button* btn_no = nullptr;

    // Right after Show(). An empty callback makes a dialog that only informs.
    void ShowTips(const std::string& tittle, const std::string& content,
                  std::function<void(bool)> callback);
    // The same with the buttons' own words; an empty `noLabel` leaves only the yes button. The
    // next plain ShowTips brings the template's words and both buttons back.
    void ShowTips(const std::string& tittle, const std::string& content,
                  const std::string& yesLabel, const std::string& noLabel,
                  std::function<void(bool)> callback);

protected:
    void UIGetComponent() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void Answer(bool yes);

    std::function<void(bool)> callback;
    engine::Text* yesText = nullptr;
    engine::Text* noText = nullptr;
    std::string templateYes;
    std::string templateNo;
    // A lone yes button stands in the middle; with the no button beside it, where the template
    // puts it.
    engine::RectTransform* yesPlace = nullptr;
    float templateYesX = 0;
};

} // namespace td
