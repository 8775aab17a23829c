#pragma once

#include "ui/BaseUI.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace td {

class UIItem_LanBtn;

// The settings window the menu opens: one button per language the game offers, in their own
// words, the sound switch with its icon, and the privacy policy. The rate dialog and the credits
// have their buttons here already; the personalised-ads switch stays hidden until ads come, and
// the permission, share and home-screen buttons have no use on this platform.
class UI_Language final : public BaseUI<UI_Language> {
public:
    static constexpr std::string_view kWindowName = "UI_Language";

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_privacy = nullptr;
    engine::Button* btn_rate = nullptr;
    engine::Button* btn_SFX = nullptr;
    engine::GameObject* obj_SFXOn = nullptr;
    engine::GameObject* obj_SFXOff = nullptr;
    engine::Button* btn_Credit = nullptr;
    engine::Button* btn_Permission = nullptr;
    engine::Button* btn_Psl = nullptr;
    engine::GameObject* obj_PslOn = nullptr;
    engine::GameObject* obj_PslOff = nullptr;
    engine::Button* btn_deskTop = nullptr;
    engine::Button* btn_Share = nullptr;
    // The template first, then its copies, one per offered language at most.
    std::vector<UIItem_LanBtn*> lanBtnList;

protected:
    void UIGetComponent() override;
    void OnInit() override;
    void OnOpen() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void ShowSFXState();
    void SwitchSFX();
    void ShowLanguageButtons();
    UIItem_LanBtn& LanguageButton(std::size_t index);
    void OnMaskClick();
};

} // namespace td
