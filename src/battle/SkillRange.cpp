#include "battle/SkillRange.h"

#include "battle/ArcaneWall.h"
#include "battle/BattleField.h"
#include "battle/BattleStage.h"
#include "battle/BladeStome.h"
#include "battle/EnergyWave.h"
#include "battle/InputManager.h"
#include "battle/RequiredPart.h"
#include "battle/RockSpear.h"
#include "battle/SFXManager.h"
#include "battle/SkillManager.h"
#include "battle/SlowDown.h"
#include "battle/Tower.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

#include <cmath>
#include <numbers>
#include <string>

namespace td {

namespace {

constexpr std::string_view kSkillRange = "the skill range";

engine::GameObject& RequireChild(const engine::GameObject& owner, const char* path) {
    return RequiredPart::Child(owner, kSkillRange, path);
}

template <class T> T& RequireComponent(const engine::GameObject& owner, const char* path) {
    return RequiredPart::Component<T>(owner, kSkillRange, path);
}

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

} // namespace

void SkillRange::Awake() {
    ClaimInstance();
    const engine::GameObject& self = GetGameObject();
    range = &RequireChild(self, "range");
    CircleRange = &RequireComponent<engine::SpriteRenderer>(self, "range/CircleRange");
    RectRange = &RequireComponent<engine::SpriteRenderer>(self, "range/RectRange");
    LineRangeTra = &RequireChild(self, "range/LineRangeTra").GetTransform();
    LineRange = &RequireComponent<engine::SpriteRenderer>(self, "range/LineRangeTra/LineRange");
    RockSpear = &RequireComponent<td::RockSpear>(self, "RockSpear");
    BladeStome = &RequireComponent<td::BladeStome>(self, "BladeStome");
    SlowDown = &RequireComponent<td::SlowDown>(self, "SlowDown");
    ArcaneWall = &RequireComponent<td::ArcaneWall>(self, "ArcaneWall");
    range->SetActive(false);
    RockSpear->GetGameObject().SetActive(false);
}

const engine::Transform& SkillRange::RangeTransform() const {
    return range->GetTransform();
}

void SkillRange::ShowRange(Eu_SkillName skill) {
    current_skill = skill;
    isActive = true;
    for (engine::SpriteRenderer* indicator : {CircleRange, RectRange, LineRange}) {
        indicator->GetGameObject().SetActive(false);
    }
    InputManager::Instance()->OnDownUpdate.Add({this, &SkillRange::Follow});
    range->SetActive(true);
    if (ShowIndicator(skill)) return;
    // A skill the range cannot place must not leave the tower stuck with its flag and the
    // finger: the player would never be able to shoot or cast again this stage.
    engine::Log::Error("尝试使用技能" + std::string(SkillName(skill)) + "失败");
    OnUseSkillEnd();
}

// Sizes the skill's indicator and hooks its release; false for a skill that is not placed.
bool SkillRange::ShowIndicator(Eu_SkillName skill) {
    const SkillManager& skills = *SkillManager::Instance();
    InputManager& input = *InputManager::Instance();
    switch (skill) {
    case Eu_SkillName::RockSpear:
        skill_range = skills.ParamFloat(Eu_SkillName::RockSpear, 0);
        input.OnUp.Add({this, &SkillRange::ReleaseRockSpear});
        SizeIndicator(*CircleRange, kCircleScale * skill_range, kCircleScale * skill_range);
        MoveToPointer();
        return true;
    case Eu_SkillName::BladeStome:
        skill_range = skills.ParamFloat(Eu_SkillName::BladeStome, 1);
        input.OnUp.Add({this, &SkillRange::ReleaseBladeStome});
        SizeIndicator(*CircleRange, kCircleScale * skill_range, kCircleScale * skill_range);
        MoveToPointer();
        return true;
    case Eu_SkillName::EnergyWave:
        skill_range = skills.ParamFloat(Eu_SkillName::EnergyWave, 0);
        input.OnUp.Add({this, &SkillRange::ReleaseEnergyWave});
        SizeIndicator(*LineRange, kAimLineLength, kCircleScale * skill_range);
        range->GetTransform().SetPosition({0, 0, 0});
        return true;
    case Eu_SkillName::SlowDown:
        // Half the indicator's width, so the strip the player sees stays wholly on the field.
        skill_range = kSlowDownStripWidth / 2;
        input.OnUp.Add({this, &SkillRange::ReleaseSlowDown});
        SizeIndicator(*RectRange, kSlowDownStripWidth, kStripHeight);
        MoveToPointer();
        return true;
    case Eu_SkillName::ArcaneWall:
        skill_range = skills.ParamFloat(Eu_SkillName::ArcaneWall, 0);
        input.OnUp.Add({this, &SkillRange::ReleaseArcaneWall});
        SizeIndicator(*RectRange, kStripScale * skill_range, kStripHeight);
        MoveToPointer();
        return true;
    default:
        return false;
    }
}

void SkillRange::SizeIndicator(engine::SpriteRenderer& indicator, float width, float height) {
    indicator.size = {width, height, 0};
    indicator.GetGameObject().SetActive(true);
}

// Where the finger is now, before it has moved: the indicator appears under it at once. The
// field's edges hold only from the first follow on.
void SkillRange::MoveToPointer() {
    engine::Vector3 point = InputManager::PointerOnField();
    point.z = 0;
    range->GetTransform().SetPosition(point);
}

void SkillRange::Follow(engine::Vector3 point, bool /*isPointOverUI*/) {
    engine::Transform& transform = range->GetTransform();
    switch (current_skill) {
    case Eu_SkillName::RockSpear:
    case Eu_SkillName::BladeStome:
        transform.SetPosition(BattleField::Clamp(point, skill_range));
        break;
    case Eu_SkillName::SlowDown:
    case Eu_SkillName::ArcaneWall:
        transform.SetPosition({BattleField::ClampX(point.x, skill_range), 0, 0});
        break;
    case Eu_SkillName::EnergyWave:
        TurnAimLine(point);
        break;
    default:
        break;
    }
}

// The wave leaves the tower, so a touch is judged as seen from the tower's side: one that
// points back behind it is ignored. Turning by the touch's angle in the line's own frame every
// frame brings the line onto the touch, however far it was turned before.
void SkillRange::TurnAimLine(engine::Vector3 point) {
    const engine::Vector3 far = Tower::Instance()->MousePointToWorld(point);
    if (engine::Vector3::Angle({far.x, far.y, 0}, {1, 0, 0}) > kMaxAimAngle) return;
    const engine::Vector3 local =
        LineRangeTra->InverseTransformPoint({point.x, point.y, 0}).Normalized();
    LineRangeTra->Rotate(90 - std::abs(Degrees(std::atan2(local.x, local.y))));
}

void SkillRange::OnUseSkillEnd() {
    isActive = false;
    range->SetActive(false);
    Tower::Instance()->SetIsUsingSkill(false);
    InputManager::Instance()->OnDownUpdate.Remove({this, &SkillRange::Follow});
}

void SkillRange::ReleaseRockSpear(engine::Vector3 /*point*/) {
    InputManager::Instance()->OnUp.Remove({this, &SkillRange::ReleaseRockSpear});
    OnUseSkillEnd();
    Tower::Instance()->ReduceGem();
    RockSpear->GetTransform().SetPosition(range->GetTransform().Position());
    RockSpear->Show();
    AnnounceRelease(Eu_SkillName::RockSpear);
}

void SkillRange::ReleaseEnergyWave(engine::Vector3 /*point*/) {
    InputManager::Instance()->OnUp.Remove({this, &SkillRange::ReleaseEnergyWave});
    OnUseSkillEnd();
    Tower& tower = *Tower::Instance();
    tower.ReduceGem();
    if (td::EnergyWave* wave = tower.SpawnBullet<td::EnergyWave>(Eu_ResName::bulletEnergyWave)) {
        engine::Transform& flight = wave->GetTransform();
        flight.SetPosition(tower.GetTransform().Position());
        flight.SetEulerZ(LineRangeTra->EulerZ());
    }
    AnnounceRelease(Eu_SkillName::EnergyWave);
}

// The storm keeps the tower's skill flag: it is let go only when the storm is out.
void SkillRange::ReleaseBladeStome(engine::Vector3 /*point*/) {
    InputManager& input = *InputManager::Instance();
    input.OnUp.Remove({this, &SkillRange::ReleaseBladeStome});
    Tower::Instance()->ReduceGem();
    isActive = false;
    input.OnDownUpdate.Remove({this, &SkillRange::Follow});
    range->SetActive(false);
    BladeStome->Init();
    BladeStome->GetTransform().SetPosition(range->GetTransform().Position());
    BladeStome->GetGameObject().SetActive(true);
    AnnounceRelease(Eu_SkillName::BladeStome);
}

// A support skill: no gem.
void SkillRange::ReleaseSlowDown(engine::Vector3 /*point*/) {
    InputManager::Instance()->OnUp.Remove({this, &SkillRange::ReleaseSlowDown});
    OnUseSkillEnd();
    SlowDown->Init();
    SlowDown->GetTransform().SetPosition(range->GetTransform().Position());
    AnnounceRelease(Eu_SkillName::SlowDown);
}

// A support skill: no gem.
void SkillRange::ReleaseArcaneWall(engine::Vector3 /*point*/) {
    InputManager::Instance()->OnUp.Remove({this, &SkillRange::ReleaseArcaneWall});
    OnUseSkillEnd();
    ArcaneWall->Init(range->GetTransform().Position());
    AnnounceRelease(Eu_SkillName::ArcaneWall);
}

// A placed skill sounds as it sets off, and the screen learns of it, which starts the support
// skills' cool-down.
void SkillRange::AnnounceRelease(Eu_SkillName skill) {
    SFXManager::Instance()->PlaySound(*SkillCastSFX(skill), false);
    if (SkillHud* hud = BattleStage::ShownHud()) hud->OnUseAPPSkill(skill);
}

void SkillRange::OnStageEnd() {
    BladeStome->Out();
    SlowDown->OnStageEnd();
    InputManager& input = *InputManager::Instance();
    input.OnDownUpdate.Remove({this, &SkillRange::Follow});
    input.OnUp.Clear();
    isActive = false;
    range->SetActive(false);
}

void SkillRange::TurnOffBladeStome() {
    BladeStome->AniOut();
}

void SkillRange::TurnOffSlowDown() {
    SlowDown->TurnOff();
}

bool SkillRange::IsSlowDownActive() const {
    return SlowDown->GetGameObject().ActiveSelf();
}

} // namespace td
