#pragma once

#include "windows/YesNoTips.h"

#include <string_view>

namespace td {

// The general yes/no question: a title, a sentence, and two buttons that tell the caller which
// one was tapped before the dialog closes.
class UI_Tips final : public YesNoTips<UI_Tips> {
public:
    static constexpr std::string_view kWindowName = "UI_Tips";

protected:
    void UIGetComponent() override { FindParts("btns"); }
};

} // namespace td
