/*
 * Draws the battle screen and follows the fight through events: OnInit subscribes to stage
 * progress, wall health, gem changes and skill use, and the handlers update the bars, flags and
 * gems. OnOpen sets everything back and tells a lesson from a normal stage, which decides the
 * skills shown, the support skills' cool-down and the idle hint. Update runs two clocks, that
 * cool-down and the player's idle time. The cool-down is sent on as an event, so its listeners
 * need no access to this window.
 */
#include "windows/UI_Main.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/SkillManager.h"
#include "battle/SkillRange.h"
#include "battle/Tower.h"
#include "core/EventManager.h"
#include "engine/Animator.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "persistence/SaveData.h"
#include "ui/UILayer.h"
#include "windows/UIItem_AppointSkillBar.h"
#include "windows/UIItem_ImmediateSkillBar.h"
#include "windows/UIItem_MainUIGem.h"
#include "windows/UI_TipsSupportSkill.h"

#include <algorithm>
#include <optional>

namespace td {

namespace {

constexpr const char* kNotEnoughTrigger = "trigger";
// A gem event is the gem's index, this separator and a kind: "2;0" says the gem at index 2 was
// spent, "2;1" that it is ready again.
constexpr char kGemEventSeparator = ';';
constexpr std::string_view kGemSpent = "0";
constexpr std::string_view kGemReady = "1";

// Restarting an effect plays its animation again from the start.
void Restart(engine::GameObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

// Changes only x and keeps the object's height; an object without a RectTransform stays where it
// is.
void SetAnchoredX(engine::GameObject& object, float x) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
        rect->SetAnchoredPosition(x, rect->AnchoredPosition().y);
    }
}

// Without a RectTransform the width counts as 0, so everything spread over it lands at x 0.
float WidthOf(const engine::GameObject& object) {
    const engine::RectTransform* rect = engine::RectTransform::Of(object);
    return rect ? rect->Width() : 0;
}

} // namespace

void UI_Main::UIGetComponent() {
    obj_stageBar = Child("obj_stageBar");
    img_stageBar = ChildComponent<engine::Image>("obj_stageBar/img_stageBar");
    obj_stageFlag = Child("obj_stageBar/img_stageBar/obj_stageFlag");
    obj_flag = Child("obj_flag");
    obj_teach = Child("obj_teach");
    obj_energyBar = Child("obj_energyBar");
    img_energyBar = ChildComponent<engine::Image>("obj_energyBar/img_energyBar");
    obj_lineEnergy = Child("obj_energyBar/img_energyBar/obj_lineEnergy");
    img_playerHP = ChildComponent<engine::Image>("hpBar/img_playerHP");
    tran_techFinger = Child("tran_techFinger");
    ani_MpGem = ChildComponent<engine::Animator>("ani_MpGem");
    obj_effCDEnd = Child("obj_effCDEnd");
    obj_effCDStart = Child("obj_effCDStart");
    if (!obj_stageBar || !img_stageBar || !obj_stageFlag || !obj_flag || !obj_teach ||
        !obj_energyBar || !img_energyBar || !obj_lineEnergy || !img_playerHP || !tran_techFinger ||
        !ani_MpGem || !obj_effCDEnd || !obj_effCDStart) {
        throw engine::DataError("the window UI_Main misses one of its parts");
    }
}

// Everything the window follows is subscribed here, once: the window lives for the whole run.
void UI_Main::OnInit() {
    tran_techFinger->SetActive(false);
    uiItem_ImmediateSkillBar =
        ChildComponent<UIItem_ImmediateSkillBar>(UIItem_ImmediateSkillBar::kChildName);
    uiItem_AppointSkillBar =
        ChildComponent<UIItem_AppointSkillBar>(UIItem_AppointSkillBar::kChildName);
    UIItem_MainUIGem* gem = ChildComponent<UIItem_MainUIGem>("ani_MpGem/UIItem_MainUIGem");
    if (!uiItem_ImmediateSkillBar || !uiItem_AppointSkillBar || !gem) {
        throw engine::DataError("the window UI_Main misses its skill bars or its gem");
    }
    stageFlagPool = std::make_unique<ItemPool<engine::GameObject>>(*obj_stageFlag);
    EventManager<float>& floats = *EventManager<float>::Instance();
    floats.Registe(Eu_Event::OnStageProcessChange, {this, &UI_Main::SetStageProcess});
    floats.Registe(Eu_Event::OnWallHPChange, {this, &UI_Main::FlushWallHPBar});
    EventManager<std::string>::Instance()->Registe(Eu_Event::OnGemStateChange,
                                                   {this, &UI_Main::OnGemStateChange});
    EventManager<Eu_SkillName>::Instance()->Registe(Eu_Event::OnUseSkill,
                                                    {this, &UI_Main::OnUseSupportSkill});
    energyBarLine_ItemPool = std::make_unique<ItemPool<engine::GameObject>>(*obj_lineEnergy);
    // The divider's parent is the energy bar's fill image, so this is the width over which
    // ShowEnergyBar spreads the dividers.
    lineMaxPosXEnergy = WidthOf(*obj_lineEnergy->Parent());
    obj_flag->SetActive(false);
    gemPool = std::make_unique<ItemPool<UIItem_MainUIGem>>(*gem);
    obj_effCDEnd->SetActive(false);
    obj_effCDStart->SetActive(false);
}

void UI_Main::OnOpen() {
    const bool isTeach = ConfigManager::Instance()->IsTeachLevel();
    OpenSupportCoolDown(isTeach);
    // Has to come before SetStageProcess, which would otherwise check the new stage against the
    // last stage's marks.
    UpdateLevelFlag();
    obj_flag->SetActive(false);
    obj_energyBar->SetActive(false);
    SetStageProcess(0);
    FlushWallHPBar(1);
    // Clears the last stage's skills; EnableStageSkills below then turns on only what this stage
    // shows.
    Skill_All_Disable();
    obj_teach->SetActive(isTeach);
    obj_stageBar->SetActive(!isTeach);
    // While this is false, CountIdleTime and HideTeachFinger do nothing, so a lesson's finger is
    // not disturbed from here.
    showFinger = !isTeach;
    EnableStageSkills(isTeach);
    // The hint waits half a second longer than the stage's level, so a beginner is shown sooner.
    const auto level = static_cast<float>(SaveData::Instance()->GetInt(Eu_FX::Level));
    // Level 3 gives 3.5 seconds, unless kLongestTipsTime is shorter.
    tipsTime = std::min(level + 0.5f, kLongestTipsTime);
    if (showFinger) StartIdleHint();
    // The gems as they stand, for a screen that opens after the tower has loaded them.
    OnGemStateChange("");
}

// A lesson holds the support skills back, cool-down and all, until it has shown them.
void UI_Main::OpenSupportCoolDown(bool isTeach) {
    supportSkillCoolDownTime = ConfigManager::Instance()->GetSupportSkillCoolDownTime(isTeach);
    if (isTeach) {
        // Freezes the cool-down at its full length: CountDownSupportSkill skips it until
        // ActiveSupportSkill lifts the hold.
        IsCoolDownVaild = false;
        SupportSkillCoolDown = supportSkillCoolDownTime;
        return;
    }
    IsCoolDownVaild = true;
    SupportSkillCoolDown = 0;
    // Sent by hand, because CountDownSupportSkill sends nothing once the cool-down stands at 0.
    FireSupportCoolDown(0);
}

// A lesson shows the skill it teaches, and the support skills' lessons the rock spear beside
// them; a normal stage shows every skill unlocked.
void UI_Main::EnableStageSkills(bool isTeach) {
    if (!isTeach) {
        for (const Eu_SkillName skill : ConfigManager::Instance()->GetUnlockedMagicArray()) {
            Skill_Single_Enable(skill);
        }
        return;
    }
    const int taught = ConfigManager::Instance()->GetTeachSkillID();
    const auto skill = static_cast<Eu_SkillName>(taught);
    // The range check relies on the skills from Fire to BladeStome being numbered in one run. An
    // id outside it that is not one of the two support skills shows no skill at all.
    if (taught >= static_cast<int>(Eu_SkillName::Fire) &&
        taught <= static_cast<int>(Eu_SkillName::BladeStome)) {
        Skill_Single_Enable(skill);
    } else if (skill == Eu_SkillName::SlowDown || skill == Eu_SkillName::ArcaneWall) {
        Skill_Single_Enable(skill);
        Skill_Single_Enable(Eu_SkillName::RockSpear);
    }
}

// Starts the wait from 0 and keeps the finger as a handle. Later uses ask the handle again and
// check for null, so a missing finger only costs the hint.
void UI_Main::StartIdleHint() {
    tipsTimeCount = 0;
    UIFinger* finger = UIFinger::Get();
    uiFinger = finger ? engine::Handle<UIFinger>(*finger) : engine::Handle<UIFinger>{};
    if (finger) finger->Active(false);
}

void UI_Main::OnClose() {
    // An effect left active would show again at its old place when the window next opens.
    obj_effCDEnd->SetActive(false);
    obj_effCDStart->SetActive(false);
}

void UI_Main::Skill_Single_Enable(Eu_SkillName skill) {
    if (UIItem_SkillBar* bar = BarOf(skill)) bar->Skill_Single_Enable(skill);
}

void UI_Main::Skill_All_Disable() {
    uiItem_ImmediateSkillBar->Skill_All_Disable();
    uiItem_AppointSkillBar->Skill_All_Disable();
}

// A skill without a SkillInfo has no bar, and Skill_Single_Enable then does nothing. Every fire
// type other than Immediate goes to the appoint bar.
UIItem_SkillBar* UI_Main::BarOf(Eu_SkillName skill) const {
    const SkillInfo* info = SkillManager::Instance()->GetSkillInfo(skill);
    if (!info) return nullptr;
    if (info->eu_SkillFireType == Eu_SkillFireType::Immediate) return uiItem_ImmediateSkillBar;
    return uiItem_AppointSkillBar;
}

// A bar counts its items from its own first skill: if that is number 5, skill 7 is item 2. A skill
// that neither bar holds, or one without a button, gives a default Vector3, so callers can't tell
// it from a real position there.
engine::Vector3 UI_Main::GetSkillUIPos(Eu_SkillName skill) const {
    const int number = static_cast<int>(skill);
    const engine::GameObject* button = nullptr;
    if (UIItem_ImmediateSkillBar::Holds(skill)) {
        button = uiItem_ImmediateSkillBar->GetItem(number - UIItem_ImmediateSkillBar::kFirstSkill);
    } else if (UIItem_AppointSkillBar::Holds(skill)) {
        button = uiItem_AppointSkillBar->GetItem(number - UIItem_AppointSkillBar::kFirstSkill);
    }
    return button ? button->GetTransform().Position() : engine::Vector3{};
}

// A flag stands where its squad comes out: after the waits of the entries before it, and the
// moment the squad takes to walk one unit onto the field.
void UI_Main::UpdateLevelFlag() {
    squadFlagMark.clear();
    const std::vector<SpawnInfo>& plan = ConfigManager::Instance()->SpawnInfoList;
    float sum = 0;
    // The whole length is needed before the first flag, since each mark is a share of it.
    for (const SpawnInfo& entry : plan) sum += entry.CoolDownTime;
    stageFlagPool->ResetAll();
    const float width = WidthOf(img_stageBar->GetGameObject());
    float total = 0;
    for (const SpawnInfo& entry : plan) {
        if (entry.IsSquad()) {
            // With waits of 2, 3 and 5 and a squad of speed 0.5 as the third entry, the mark is (5
            // + 1 / 0.5) / 10 = 0.7, and the flag stands at 70% of the bar's width.
            const float mark = (total + 1 / entry.MoveSpeed) / sum;
            engine::GameObject& flag = stageFlagPool->GeteItem();
            if (engine::RectTransform* rect = engine::RectTransform::Of(flag)) {
                rect->SetAnchoredPosition(mark * width, kFlagY);
            }
            // Stored even if the flag could not be placed, so the banner still comes. The marks
            // stay in plan order, and SetStageProcess takes them from the front.
            squadFlagMark.push_back(mark);
        }
        total += entry.CoolDownTime;
    }
}

// One flag a call at most: a progress that passed two marks at once shows the second banner
// on the next step.
void UI_Main::SetStageProcess(float process) {
    // A mark is removed as it is used, so its banner shows once. With marks 0.3 and 0.7, a jump to
    // 0.8 uses up 0.3, and the next call at 0.7 or more uses the other.
    if (!squadFlagMark.empty() && process >= squadFlagMark.front()) {
        OnSquadCome();
        squadFlagMark.erase(squadFlagMark.begin());
    }
    img_stageBar->SetFillAmount(process);
}

void UI_Main::OnSquadCome() {
    Restart(*obj_flag);
}

void UI_Main::FlushWallHPBar(float precent) {
    img_playerHP->SetFillAmount(precent);
}

// The row is drawn again from the tower's gems; a spent or a filled gem plays its effect where
// its indicator stands. Nothing is drawn while the window is hidden.
void UI_Main::OnGemStateChange(const std::string& data) {
    if (UIState == td::UIState::Hide) return;
    const std::vector<float>& gems = Tower::Instance()->GemStateList;
    gemPool->ResetAll();
    for (std::size_t gem = 0; gem < gems.size(); ++gem) {
        UIItem_MainUIGem& indicator = gemPool->GeteItem();
        indicator.SetState(gems[gem]);
        // OnOpen passes empty data, which draws the row without playing an effect.
        if (!data.empty()) PlayGemEffect(data, gem, indicator.GetTransform().Position());
    }
}

// Called for each gem in the row, but only the one the event names gets past the index check. For
// "2;1" the part before the separator gives 2, and the kind "1" picks obj_effCDEnd. Data without a
// separator, with an unreadable index or with an unknown kind plays nothing.
void UI_Main::PlayGemEffect(std::string_view data, std::size_t gem, engine::Vector3 at) const {
    const std::size_t separator = data.find(kGemEventSeparator);
    if (separator == std::string_view::npos) return;
    const std::optional<int> index = engine::NumberText::ParseInt(data.substr(0, separator));
    if (!index || *index != static_cast<int>(gem)) return;
    const std::string_view kind = data.substr(separator + 1);
    engine::GameObject* effect = kind == kGemSpent   ? obj_effCDStart
                                 : kind == kGemReady ? obj_effCDEnd
                                                     : nullptr;
    if (!effect) return;
    // Moved before the restart, so the animation does not begin at the place of its last use.
    effect->GetTransform().SetPosition(at);
    Restart(*effect);
}

void UI_Main::OnUseSupportSkill(Eu_SkillName skill) {
    // Only these two skills start the shared cool-down; the event also reports other skills, which
    // leave it alone.
    if (skill != Eu_SkillName::SlowDown && skill != Eu_SkillName::ArcaneWall) return;
    // Only stores the value; the next Update counts it down and tells the listeners.
    SupportSkillCoolDown = supportSkillCoolDownTime;
}

// This window listens to the same event, so a support skill announced here also starts its
// cool-down through OnUseSupportSkill.
void UI_Main::OnUseAPPSkill(Eu_SkillName skill) {
    EventManager<Eu_SkillName>::Instance()->Fire(Eu_Event::OnUseSkill, skill);
}

// Ends the hold OpenSupportCoolDown puts on a lesson, and makes the support skills ready at once,
// with no first wait.
void UI_Main::ActiveSupportSkill() {
    IsCoolDownVaild = true;
    SupportSkillCoolDown = 0;
    FireSupportCoolDown(0);
}

void UI_Main::ShowSupportSkillTips(Eu_SkillName skill, std::function<void()> onClose,
                                   const void* registrant) {
    UI_TipsSupportSkill* tips = UI_TipsSupportSkill::Show();
    // With no tips to close, onClose runs at once, so a caller waiting for it is not left hanging.
    if (!tips) {
        if (onClose) onClose();
        return;
    }
    tips->ShowTips(skill);
    if (onClose) tips->RegisterCloseCallback(std::move(onClose), registrant);
}

// Takes back a callback given to ShowSupportSkillTips; it needs the same registrant pointer that
// was passed there.
void UI_Main::ForgetSupportSkillTips(const void* registrant) {
    if (UI_TipsSupportSkill* tips = UI_TipsSupportSkill::Instance())
        tips->UnRegisterCloseCallback(registrant);
}

void UI_Main::FireSupportCoolDown(float coolDown) {
    EventManager<float>::Instance()->Fire(Eu_Event::OnSupportSkillCoolDownChange, coolDown);
}

void UI_Main::Update() {
    CountDownSupportSkill();
    CountIdleTime();
}

void UI_Main::CountDownSupportSkill() {
    if (!IsCoolDownVaild || SupportSkillCoolDown <= 0) return;
    // With 0.01 left and a frame of 0.016 this gives 0 and not -0.006. The listeners so get an
    // exact 0 as the last value, and the check above then stops the events.
    SupportSkillCoolDown = std::max(0.0f, SupportSkillCoolDown - engine::Time::DeltaTime());
    FireSupportCoolDown(SupportSkillCoolDown);
}

// Only time the player could have acted counts: not while a skill is in use or being aimed.
void UI_Main::CountIdleTime() {
    // The idle count only pauses here and goes on from where it stood; it is HideTeachFinger that
    // sets it back.
    if (!showFinger || !BattleStage::Running() || Tower::Instance()->IsUsingSkill() ||
        SkillRange::Instance()->IsActive()) {
        return;
    }
    tipsTimeCount += engine::Time::DeltaTime();
    // The tolerance lets a sum that rounding keeps just under the limit count as reached. The
    // reset below makes the hint come again after another full wait.
    if (tipsTimeCount + engine::Time::kTolerance < tipsTime) return;
    tipsTimeCount = 0;
    if (UIFinger* finger = uiFinger.Get()) finger->ShowOnEnemyAuto();
}

// Hides the hint and starts the idle wait over; a lesson returns early and keeps its finger.
void UI_Main::HideTeachFinger() {
    if (!showFinger) return;
    if (UIFinger* finger = uiFinger.Get()) finger->Active(false);
    tipsTimeCount = 0;
}

void UI_Main::TipsNoEnoughMP() {
    ani_MpGem->SetTrigger(kNotEnoughTrigger);
}

// Every divider marks one step of energy, so the bar reads as uses left at a glance.
void UI_Main::ShowEnergyBar(float maxEnergy, Eu_SkillName skill) {
    obj_energyBar->SetActive(true);
    img_energyBar->SetFillAmount(1);
    energyBarLine_ItemPool->ResetAll();
    // Only these three skills have a step; for others the bar shows full and without dividers.
    const float step = skill == Eu_SkillName::Fire          ? kFireEnergyStep
                       : skill == Eu_SkillName::Laser       ? kLaserEnergyStep
                       : skill == Eu_SkillName::FingerSlash ? kFingerSlashEnergyStep
                                                            : 0;
    // Also keeps the division below from dividing by 0.
    if (step == 0) return;
    const float steps = maxEnergy / step;
    for (int line = 1; static_cast<float>(line) < steps; ++line) {
        SetAnchoredX(energyBarLine_ItemPool->GeteItem(),
                     static_cast<float>(line) / steps * lineMaxPosXEnergy);
    }
}

// Exactly 0 hides the bar and leaves its fill untouched; any other value shows the bar, even if it
// was hidden before.
void UI_Main::SetEnergyBarValue(float process) {
    obj_energyBar->SetActive(process != 0);
    if (process != 0) img_energyBar->SetFillAmount(process);
}

} // namespace td
