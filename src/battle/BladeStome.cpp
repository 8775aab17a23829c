/*
 * Runs the storm from Init to Out: Update times the strikes, Steer follows the held finger, and
 * the last strike starts the exit, whose animation event calls Out. Init subscribes Steer and
 * tells the tower, and Out undoes both, so the two must be paired. Steer does not look at the
 * state, so the storm can still be moved while its exit plays.
 */
#include "battle/BladeStome.h"

#include "battle/BattleField.h"
#include "battle/EnemyManager.h"
#include "battle/InputManager.h"
#include "battle/SkillManager.h"
#include "battle/SkillParam.h"
#include "battle/Tower.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace td {

void BladeStome::Fields(engine::FieldVisitor& fields) {
    fields("MoveSpeed", MoveSpeed);
}

void BladeStome::Awake() {
    animator = GetGameObject().GetComponent<engine::Animator>();
}

void BladeStome::Init() {
    Tower::Instance()->OnBladeStomStart();
    damageIntervalCount = 0;
    damageTimesCount = 0;
    const SkillManager& skills = *SkillManager::Instance();
    totalDamageTimes = skills.ParamInt(Eu_SkillName::BladeStome, 0);
    triggerDistance = skills.ParamFloat(Eu_SkillName::BladeStome, 1);
    // Fits the drawing to the circle that is struck: a radius of 3 gives scale 2.
    const float scale = triggerDistance / kDrawnRadius;
    GetTransform().SetLocalScale({scale, scale, 1});
    InputManager::Instance()->OnDownUpdate.Add({this, &BladeStome::Steer});
    state = BladeStomeState::Running;
}

void BladeStome::Update() {
    if (state != BladeStomeState::Running) return;
    damageIntervalCount += engine::Time::DeltaTime();
    if (damageIntervalCount < SkillParam::BladeStomeDamageInterval) return;
    damageIntervalCount = 0;
    Strike();
}

void BladeStome::Strike() {
    EnemyManager::Instance()->DamageEnemy_CircleRange_All(
        GetTransform().Position(), triggerDistance, Eu_SkillName::BladeStome, nullptr);
    // Counted after the hit, so a total of 10 gives ten strikes, and the tenth starts the exit.
    if (++damageTimesCount >= totalDamageTimes) AniOut();
}

// Also over the interface: the player may steer from the skill bar's edge. The storm's whole
// body stays on the field, and it never passes the finger.
void BladeStome::Steer(engine::Vector3 point, bool /*isPointOverUI*/) {
    // The storm may stop kArriveDistance short of its goal, so the margin is smaller by that much.
    // With radius 1.5 the goal goes as far left as -3.1; stopping 0.2 before it, at -2.9, puts the
    // body's edge on the field's edge at -4.4.
    const engine::Vector3 goal = BattleField::Clamp(point, triggerDistance - kArriveDistance);
    engine::Transform& transform = GetTransform();
    const engine::Vector3 here = transform.Position();
    if (engine::Vector3::Distance(here, goal) <= kArriveDistance) return;
    transform.SetPosition(
        engine::Vector3::MoveTowards(here, goal, MoveSpeed * engine::Time::DeltaTime()));
}

void BladeStome::AniOut() {
    state = BladeStomeState::PlayingOutAni;
    if (animator) animator->SetBool("out", true);
}

void BladeStome::Out() {
    // A repeated call, or one before any Init, does nothing, so the finger and the tower are let
    // go once per run.
    if (state == BladeStomeState::Out) return;
    InputManager::Instance()->OnDownUpdate.Remove({this, &BladeStome::Steer});
    Tower::Instance()->OnBladeStomEnd();
    GetGameObject().SetActive(false);
    state = BladeStomeState::Out;
}

bool BladeStome::ReceiveAnimationEvent(std::string_view method,
                                       const std::optional<std::string>& /*key*/) {
    if (method != "Out") return false;
    Out();
    return true;
}

} // namespace td
