/*
 * Moves the arrow each frame, then tests for a hit at its new position. SetData sets how many hits
 * it has, and Update counts them down until the arrow returns to its pool.
 */
#include "battle/NormalArrow.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SFXManager.h"
#include "battle/Tower.h"
#include "engine/GameObject.h"
#include "engine/TrailRenderer.h"

namespace td {

void NormalArrow::Init() {
    const engine::GameObject* trail = GetGameObject().Find("trailRenderer");
    trailRenderer = trail ? trail->GetComponent<engine::TrailRenderer>() : nullptr;
}

void NormalArrow::SetData(int pHitTimes) {
    SFXManager::Instance()->PlaySound(Eu_SFX::ArrowShoot, false);
    hitTimes = pHitTimes;
}

void NormalArrow::AfterEnable() {
    if (trailRenderer) trailRenderer->Clear();
    // Entries left from an earlier flight would let a reused arrow pass through those enemies.
    exclude.clear();
}

void NormalArrow::Update() {
    MoveForward();
    const engine::Vector3 position = GetTransform().Position();
    const Enemy* hit = EnemyManager::Instance()->DamageEnemy_CircleRange_Single(
        position, TriggerDistance, Eu_SkillName::Arrow, &exclude);
    if (!hit) return;
    Tower::Instance()->GenHitEffectOnEnemy(*hit, position);
    hitTimes -= 1;
    // With hitTimes 2, the first hit leaves 1 and the arrow flies on; the second leaves 0 and ends
    // it.
    if (hitTimes <= 0) ReturnToPool();
}

} // namespace td
