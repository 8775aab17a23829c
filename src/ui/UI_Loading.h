#pragma once

#include "ui/BaseUI.h"

#include <string_view>

namespace td {

// The loading screen shown while the game waits on the network at start-up: a layout and
// nothing more; whoever showed it closes it.
class UI_Loading final : public BaseUI<UI_Loading> {
public:
    static constexpr std::string_view kWindowName = "UI_Loading";
};

} // namespace td
