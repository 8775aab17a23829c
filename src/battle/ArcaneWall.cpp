/*
 * Takes one wall through its three states: Init places it and starts the rising, the "showEnd"
 * event starts the push, and reaching endPushX starts the exit, whose "outEnd" event switches the
 * object off. Movement and strikes happen only during the push. Without the clips' events the wall
 * would never start to move, or never leave.
 */
#include "battle/ArcaneWall.h"

#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace td {

void ArcaneWall::Fields(engine::FieldVisitor& fields) {
    fields("hitInterval", hitInterval)("MoveSpeed", MoveSpeed);
}

void ArcaneWall::Awake() {
    animator = GetGameObject().GetComponent<engine::Animator>();
}

// Switched off and on again, so the rising plays from its start even over a wall still fading.
void ArcaneWall::Init(engine::Vector3 hitPos) {
    eu_ArcaneWallLife = Eu_ArcaneWallLife::show;
    // Only the point's x counts. A half-width of 1.5 around x = 2 gives a sweep from 0.5 to 3.5,
    // which takes 1.5 seconds at speed 2.
    const float halfWidth = SkillManager::Instance()->ParamFloat(Eu_SkillName::ArcaneWall, 0);
    startPushX = hitPos.x - halfWidth;
    endPushX = hitPos.x + halfWidth;
    hitIntervalCount = 0;
    GetTransform().SetPosition({startPushX, 0, 0});
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

void ArcaneWall::Update() {
    if (eu_ArcaneWallLife != Eu_ArcaneWallLife::push) return;
    if (GetTransform().Position().x >= endPushX) {
        eu_ArcaneWallLife = Eu_ArcaneWallLife::end;
        if (animator) animator->SetBool("playEnd", true);
        return;
    }
    Push();
}

void ArcaneWall::Push() {
    hitIntervalCount += engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    // Starting again from 0 drops any surplus time, so a long frame still gives a single strike,
    // made where the wall stood before this frame's step.
    if (hitIntervalCount >= hitInterval) {
        hitIntervalCount = 0;
        EnemyManager::Instance()->DamageEnemy_XAxisRange(transform.Position().x,
                                                         Eu_SkillName::ArcaneWall);
    }
    transform.SetPosition(transform.Position() +
                          engine::Vector3{MoveSpeed * engine::Time::DeltaTime(), 0, 0});
}

void ArcaneWall::AniEvent(std::string_view key) {
    if (key == "showEnd") {
        eu_ArcaneWallLife = Eu_ArcaneWallLife::push;
    } else if (key == "outEnd") {
        GetGameObject().SetActive(false);
    }
}

bool ArcaneWall::ReceiveAnimationEvent(std::string_view method,
                                       const std::optional<std::string>& key) {
    if (method != "AniEvent") return false;
    AniEvent(key.value_or(""));
    return true;
}

} // namespace td
