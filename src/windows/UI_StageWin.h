#pragma once

#include "engine/Sequence.h"
#include "services/Eu_ADResult.h"
#include "ui/BaseUI.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Text;
} // namespace engine

namespace td {

class TeachFinger;
class UIItem_Turnplate;

// The window of a won stage, which pays its reward: the normal one, or, when an ad is offered,
// the reward times the multiplier a wheel's needle stops on. Coins fly into the top bar and a
// close button goes back to the menu. A visit pays once, and never more than the highest
// multiplier allows.
class UI_StageWin final : public BaseUI<UI_StageWin> {
public:
    static constexpr std::string_view kWindowName = "UI_StageWin";
    static constexpr int kADCoins = 15;
    static constexpr int kNormalCoins = 3;
    // The guide finger waits 0.3 s longer for every level past the second, up to 5 s, and a
    // second more for the window to settle; it rests as long between its taps.
    static constexpr int kFingerFirstLevel = 2;
    static constexpr float kFingerStepPerLevel = 0.3f;
    static constexpr float kLongestFingerInterval = 5;
    static constexpr float kFingerStartDelay = 1;
    // The win window's tips stand at the top, above its panel.
    static constexpr int kTipsOffset = 0;

    engine::Button* btn_blackMask = nullptr;
    engine::GameObject* obj_chose = nullptr;
    engine::Button* btn_ADS = nullptr;
    engine::GameObject* obj_adinfo = nullptr;
    engine::Text* txt_moneyADS = nullptr;
    engine::GameObject* obj_freeAD = nullptr;
    engine::Button* btn_normal = nullptr;
    engine::Text* txt_moneyNormal = nullptr;
    engine::GameObject* obj_result = nullptr;
    engine::GameObject* obj_results = nullptr;
    engine::GameObject* obj_resultAD = nullptr;
    engine::Text* txt_resultAD = nullptr;
    engine::GameObject* obj_resultNormal = nullptr;
    engine::Text* txt_resultNormal = nullptr;
    engine::Button* btn_close = nullptr;
    engine::GameObject* tran_techFinger = nullptr;
    TeachFinger* teachFinger = nullptr;
    engine::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;
    UIItem_Turnplate* turnplate = nullptr;
    std::array<UIItem_Turnplate*, 2> randomTurnplatePool{};
    std::vector<int> turnplateRandomRange;
    float fingerInterval = 0;
    engine::Sequence fingerSeq;
    bool isSkipMoneyAD = false;
    bool haveAD = false;
    bool rewardObtained = false;

    void OnADResult(Eu_ADResult result);

protected:
    bool IsPlayShowAniOnEnable() const override { return false; }
    void UIGetComponent() override;
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void Update() override;
    void HideTurnplates();
    void ShowOffer();
    void ShowNormalOnly();
    UIItem_Turnplate& DrawTurnplate();
    void OnADSClick();
    void OnCloseClick();
    void ShowResult(bool isADResult);
    void PayADReward(int normalReward);
    void PayNormalReward(int normalReward);
    void HideFinger();
    void PointFingerLater(engine::GameObject& target);

    engine::Animator* animator = nullptr;
    // "Stage reward" over the normal button, when that button is offered alone.
    engine::GameObject* rewardCaption = nullptr;
    // A reward above the highest multiplier is reported once a run, however often it happens.
    bool overpaymentReported = false;
};

} // namespace td
