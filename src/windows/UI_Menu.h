#pragma once

#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "persistence/Eu_FX.h"
#include "ui/BaseUI.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace td {

class SkillGridStore;
class TeachFinger;
class UIItem_Gem;
class UIItem_UpgradeBtn;

// The window between stages: the next stage's number, the three enemy kinds it brings, the grid
// of unlocked skills with the lock of the next, the tower's gems, the two upgrade buttons, the
// side buttons with their red dots, and the play button. A guide finger points a beginner at the
// next useful thing: an upgrade the coins cover, or else the play button. The battle camera
// zooms in a little while the menu is up.
class UI_Menu final : public BaseUI<UI_Menu> {
public:
    static constexpr std::string_view kWindowName = "UI_Menu";
    static constexpr int kSkillSlots = 10;
    static constexpr int kGemSlots = 4;
    static constexpr int kPreviewHeads = 3;
    // The central panel widens for a fourth skill, and the grid takes a second line for a fifth.
    static constexpr float kNarrowInfoWidth = 500;
    static constexpr float kWideInfoWidth = 550;
    static constexpr int kOneLineSkills = 5;
    static constexpr int kWideSkills = 4;
    // The guide finger waits a quarter second longer for every level past the third, up to 5 s,
    // and first of all a second for the menu to settle.
    static constexpr int kFingerFirstLevel = 3;
    static constexpr float kFingerStepPerLevel = 0.25f;
    static constexpr float kLongestFingerInterval = 5;
    static constexpr float kFingerStartDelay = 1;
    static constexpr const char* kPlayWhileRunning =
        "点击开始游戏时，GameLoader.IsStageRunning为true";

    static constexpr const char* kShowSucess = "UI_Menu.ShowSucess";

    enum class Eu_MenuFingerState {
        None = 0,
        TeachEquip = 1,
        TeachUpgrade = 2,
        TeachStartGame = 3
    };

    void SetFingerModelVisable(bool visible);
    // For the dialogs opened over the menu, which can also be shown where no menu was made.
    static void SetMenuFingerModelVisable(bool visible);
    void UpdateFastGem(bool doScale);
    void UpdateBuffAutoShoot(bool doScale);
    void OnEquipSkillChange();
    void UpdateEnemyInfo();
    void UpdateSkill();
    void UpdateDouYinSideBarRedPoint();

    Eu_MenuFingerState FingerState() const { return eu_MenuFingerState; }
    float FingerInterval() const { return fingerInterval; }
    // What the finger points at while it shows; null while it is hidden.
    const engine::GameObject* FingerTarget() const;
    UIItem_UpgradeBtn& UpgradeBtn(bool isAtk) const;
    engine::GameObject& PlayButton() const;
    // The side buttons of the automatic-shooting and the fast-gem offers.
    engine::GameObject& OfferButton(bool isAutoShoot) const;
    bool IsBookRedPoint() const { return isRedPointEnable_NewEnemy; }
    bool IsAutoShootRedPoint() const { return isRedPointEnable_AutoShoot; }
    bool IsFastGemRedPoint() const { return isRedPointEnable_FastGem; }

protected:
    bool IsPlayShowAniOnEnable() const override { return false; }
    float ShowInputBlockTime() const override { return 3.0f; }
    void UIGetComponent() override;
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void OnOpenAniEvent();
    void Subscribe(bool on);
    void UpdateOffers();
    void UpdateLayout();
    void UpdateLevel();
    void UpdateUpgradeBtn();
    void UpdateMPGem();
    void OnAtkLvChange();
    void OnSkillLvChange();
    void OnLanguageChange();
    void ClearBookRedPoint();
    void OnPlay();
    bool OnOfferButton(Eu_FX redPointKey, Eu_FX takenKey, int foreverTimes, bool& redPoint,
                       engine::GameObject& dot);
    bool IsUpgradeADSkipped() const;
    void UpdateCounter(engine::Text& counter, Eu_FX takenKey, int foreverTimes, Eu_FX leftKey);
    static void PunchCounter(engine::Text& counter, engine::Tween& punch);
    void FingerStart();
    void ChoseTeach();
    void PointFingerAfterInterval(engine::GameObject& target);
    void HideFinger();

    // The window's own parts, found below it: they live as long as the window.
    std::array<engine::Image*, kPreviewHeads> img_headIcon{};
    std::array<engine::GameObject*, kPreviewHeads> tran_new{};
    engine::GameObject* rect_info = nullptr;
    engine::Text* txt_stage = nullptr;
    engine::GameObject* btn_play = nullptr;
    engine::GameObject* obj_teach = nullptr;
    engine::GameObject* obj_start = nullptr;
    engine::GameObject* obj_upgrade = nullptr;
    engine::GameObject* obj_MpGem = nullptr;
    engine::GameObject* obj_bookRedPoint = nullptr;
    engine::GameObject* btn_sideBar = nullptr;
    engine::GameObject* obj_sideBarRedPoint = nullptr;
    engine::GameObject* btn_moreArrow = nullptr;
    engine::GameObject* obj_autoShootRedPoint = nullptr;
    engine::Text* txt_moreArrow = nullptr;
    engine::GameObject* btn_fastGem = nullptr;
    engine::GameObject* obj_fastGemRedPoint = nullptr;
    engine::Text* txt_fastGem = nullptr;
    engine::GameObject* tran_techFinger = nullptr;
    TeachFinger* teachFinger = nullptr;
    engine::Animator* animator = nullptr;
    std::array<SkillGridStore*, kSkillSlots> skillGridStoreArray{};
    UIItem_UpgradeBtn* uiItem_UpgradeBtnAtk = nullptr;
    UIItem_UpgradeBtn* uiItem_UpgradeBtnSkill = nullptr;
    std::array<UIItem_Gem*, kGemSlots> mpGem{};
    int level = 0;
    bool isOpenGame = true;
    bool isRedPointEnable_NewEnemy = false;
    bool isRedPointEnable_AutoShoot = false;
    bool isRedPointEnable_FastGem = false;
    bool isUpgradeADVaild = false;
    engine::Tween autoShootScale;
    engine::Tween fastGemScale;
    Eu_MenuFingerState eu_MenuFingerState = Eu_MenuFingerState::None;
    float fingerInterval = 0;
    engine::Sequence fingerSequence;
};

} // namespace td
