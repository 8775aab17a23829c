#pragma once

#include "ui/BaseUI.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace td {

// The question how the player likes the game: a row of five stars that light up to the one
// tapped. A high rating is worth taking to the store, so it leads to the store's prompt; a low one
// is only thanked for, since sending an unhappy player to the store helps nobody.
class UI_Rate final : public BaseUI<UI_Rate> {
public:
    static constexpr std::string_view kWindowName = "UI_Rate";
    static constexpr int kStars = 5;
    // The lowest rating that is worth the store's page.
    static constexpr int kStoreStars = 4;

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_no = nullptr;
    // The lit image of each star, the first star first.
    std::array<engine::GameObject*, kStars> starObjs{};

    // The star button `star` (1 to 5) the player taps.
    engine::Button& StarButton(int star) const { return *starBtns[star - 1]; }

protected:
    void UIGetComponent() override;
    void OnOpen() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void OnStar(int star);
    void LightStars(int star);
    static void ShowNoNetwork();

    std::array<engine::Button*, kStars> starBtns{};
    // The buttons' names, which are their keys: "starBtn (1)" to "starBtn (5)".
    std::array<std::string, kStars> starKeys;
};

} // namespace td
