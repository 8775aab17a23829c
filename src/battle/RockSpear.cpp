/*
 * Plays a skill animation whose events deal the damage and end the cast. Awake subscribes to the
 * armature once, and Show starts each cast. The radius read in Show sets both the drawn size and
 * the reach of the hits.
 */
#include "battle/RockSpear.h"

#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"
#include "engine/Armature.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"

namespace td {

void RockSpear::Awake() {
    armature = GetGameObject().GetComponentInChildren<engine::Armature>(true);
    if (!armature) throw engine::DataError("the rock spear has no armature");
    armature->AddEventListener(engine::ArmatureEventType::FrameEvent,
                               {this, &RockSpear::OnFrameEvent});
    armature->AddEventListener(engine::ArmatureEventType::Complete, {this, &RockSpear::OnComplete});
}

void RockSpear::Show() {
    triggerDistance = SkillManager::Instance()->ParamFloat(Eu_SkillName::RockSpear, 0);
    // A radius of 2.7 gives 2.7 / 1.8 = 1.5, so the drawing covers just the area that is struck.
    const float scale = triggerDistance / kDrawnRadius;
    GetTransform().SetLocalScale({scale, scale, 1});
    GetGameObject().SetActive(true);
    if (!armature->AnimationNames().empty()) armature->Play(armature->AnimationNames().front(), 1);
}

void RockSpear::OnFrameEvent(const engine::ArmatureEvent& event) {
    if (event.eventName != "attackTrigger") return;
    // No exclusion list is passed, so a second trigger frame can strike the same enemies again.
    EnemyManager::Instance()->DamageEnemy_CircleRange_All(
        GetTransform().Position(), triggerDistance, Eu_SkillName::RockSpear, nullptr);
}

void RockSpear::OnComplete(const engine::ArmatureEvent& /*event*/) {
    // The object is only switched off, so a later Show can use it again.
    GetGameObject().SetActive(false);
}

} // namespace td
