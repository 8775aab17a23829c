#pragma once

#include "battle/SkillHud.h"
#include "battle/UIFinger.h"
#include "core/Eu_SkillName.h"
#include "core/ItemPool.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "ui/BaseUI.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace td {

class UIItem_AppointSkillBar;
class UIItem_ImmediateSkillBar;
class UIItem_MainUIGem;
class UIItem_SkillBar;

// The battle screen, shown while a stage is played: how far the stage's plan has come with a
// flag for every squad on the way, the wall's hit points, the magic gems charging, the energy
// bar of the skills the finger drives, the two skill bars and the support skills' shared
// cool-down. When the player has done nothing for a while in a normal stage, a hand points at the
// enemy nearest the wall. It lives for the whole run and is shown afresh for every stage.
class UI_Main final : public BaseUI<UI_Main>, public SkillHud {
public:
    static constexpr std::string_view kWindowName = "UI_Main";
    // Energy a divider line marks on the bar: a fire bullet is cheap, a slash is dear.
    static constexpr float kFireEnergyStep = 10;
    static constexpr float kLaserEnergyStep = 5;
    static constexpr float kFingerSlashEnergyStep = 1;
    // The idle hint waits a little longer each stage, up to this.
    static constexpr float kLongestTipsTime = 8;
    static constexpr float kFlagY = -10;

    // Shared by the two support skills: seconds left, and whether it runs at all (a lesson holds
    // it until it has introduced them).
    float SupportSkillCoolDown = 0;
    bool IsCoolDownVaild = false;

    void SetStageProcess(float process);
    void FlushWallHPBar(float precent);
    void OnUseSupportSkill(Eu_SkillName skill);
    void TipsNoEnoughMP();
    void Skill_Single_Enable(Eu_SkillName skill);
    void Skill_All_Disable();
    void UpdateLevelFlag();
    void OnSquadCome();

    void ShowEnergyBar(float maxEnergy, Eu_SkillName skill) override;
    void SetEnergyBarValue(float process) override;
    void HideTeachFinger() override;
    void OnUseAPPSkill(Eu_SkillName skill) override;
    // The origin for a skill without a button.
    engine::Vector3 GetSkillUIPos(Eu_SkillName skill) const override;
    void ActiveSupportSkill() override;
    void ShowSupportSkillTips(Eu_SkillName skill, std::function<void()> onClose,
                              const void* registrant) override;
    void ForgetSupportSkillTips(const void* registrant) override;

    float TipsTime() const { return tipsTime; }
    const std::vector<float>& SquadFlagMark() const { return squadFlagMark; }

protected:
    void UIGetComponent() override;
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Update() override;
    void OnGemStateChange(const std::string& data);
    void PlayGemEffect(std::string_view data, std::size_t gem, engine::Vector3 at) const;
    void OpenSupportCoolDown(bool isTeach);
    void EnableStageSkills(bool isTeach);
    void StartIdleHint();
    void CountDownSupportSkill();
    void CountIdleTime();
    static void FireSupportCoolDown(float coolDown);
    UIItem_SkillBar* BarOf(Eu_SkillName skill) const;

    // The window's own parts, found below it: they live as long as the window.
    engine::GameObject* obj_stageBar = nullptr;
    engine::Image* img_stageBar = nullptr;
    engine::GameObject* obj_stageFlag = nullptr;
    engine::GameObject* obj_flag = nullptr;
    engine::GameObject* obj_teach = nullptr;
    engine::GameObject* obj_energyBar = nullptr;
    engine::Image* img_energyBar = nullptr;
    engine::GameObject* obj_lineEnergy = nullptr;
    engine::Image* img_playerHP = nullptr;
    engine::GameObject* tran_techFinger = nullptr;
    engine::Animator* ani_MpGem = nullptr;
    engine::GameObject* obj_effCDEnd = nullptr;
    engine::GameObject* obj_effCDStart = nullptr;
    UIItem_ImmediateSkillBar* uiItem_ImmediateSkillBar = nullptr;
    UIItem_AppointSkillBar* uiItem_AppointSkillBar = nullptr;
    std::unique_ptr<ItemPool<engine::GameObject>> stageFlagPool;
    std::unique_ptr<ItemPool<engine::GameObject>> energyBarLine_ItemPool;
    float lineMaxPosXEnergy = 0;
    // The cool-down a support skill starts, fixed for the stage when it opens.
    float supportSkillCoolDownTime = 0;
    engine::Handle<UIFinger> uiFinger;
    float tipsTime = kLongestTipsTime;
    float tipsTimeCount = 0;
    bool showFinger = false;
    std::unique_ptr<ItemPool<UIItem_MainUIGem>> gemPool;
    std::vector<float> squadFlagMark;
};

} // namespace td
