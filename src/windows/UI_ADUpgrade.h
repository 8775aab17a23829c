#pragma once

#include "services/Eu_ADResult.h"
#include "ui/BaseUI.h"
#include "windows/DoNotTipsTick.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace td {

// The offer of an upgrade button the coins do not cover: a rewarded video for several levels
// at once. The first use can be free. Ticking "do not ask again" makes the button play the video
// directly from then on. The upgrade is granted only on a video's success, and the dialog then
// closes; any other verdict leaves it open.
class UI_ADUpgrade final : public BaseUI<UI_ADUpgrade> {
public:
    static constexpr std::string_view kWindowName = "UI_ADUpgrade";
    static constexpr const char* kUpgradeInfoFormat = "{0} <color=#00A93E>Lv+{1}</color>";

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_no = nullptr;
    engine::Button* btn_yes = nullptr;
    engine::GameObject* obj_freeAD = nullptr;
    engine::Text* txt_upgradeInfo = nullptr;
    DoNotTipsTick doNotTips;

    // Right after Show(): what a success grants, and which upgrade the text names.
    void SetData(std::function<void()> _onUpgradeSucess, bool isAtk);
    void OnADResult(Eu_ADResult result);

protected:
    void UIGetComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void GrantUpgrade();

    std::function<void()> onUpgradeSucess;
};

} // namespace td
