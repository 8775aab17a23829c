#pragma once

#include "windows/YesNoTips.h"

#include <string>
#include <string_view>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace td {

// The general yes/no question: a title, a sentence, and two buttons that tell the caller which
// one was tapped before the dialog closes. A question may bring its own words for the buttons, or
// only a yes.
class UI_Tips final : public YesNoTips<UI_Tips> {
public:
    static constexpr std::string_view kWindowName = "UI_Tips";

    // Right after Show(), with the template's words on both buttons.
    void ShowTips(const std::string& tittle, const std::string& content,
                  std::function<void(bool)> answer);
    // The same with the buttons' own words; an empty `noLabel` leaves only the yes button. The
    // next plain ShowTips brings the template's words and both buttons back.
    void ShowTips(const std::string& tittle, const std::string& content,
                  const std::string& yesLabel, const std::string& noLabel,
                  std::function<void(bool)> answer);

protected:
    void UIGetComponent() override;

private:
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
