#pragma once

#include "core/ItemPool.h"
#include "ui/BaseUI.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace td {

class UIItem_EnemyInfo;

// The enemy book the menu opens: a page for every enemy kind unlocked so far, in the order they
// were unlocked, each with its ratings, its description and a red dot for a kind the player has
// not looked at yet. It covers the menu's guide finger while it is up.
class UI_Book final : public BaseUI<UI_Book> {
public:
    static constexpr std::string_view kWindowName = "UI_Book";

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_close = nullptr;
    // The pages in order of use; made in UIGetComponent, from the page the template places.
    std::optional<ItemPool<UIItem_EnemyInfo>> pool;

protected:
    void UIGetComponent() override;
    void OnOpen() override;
    void OnButtonClick(const std::string& btnKey) override;
};

} // namespace td
