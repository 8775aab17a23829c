/*
 * Keeps the wall's hit points for one stage. OnStageStart refills them and announces a full wall;
 * each blow then lowers them, is tallied under its enemy kind and is announced as a fraction, and
 * the blow that empties the wall fails the stage.
 */
#include "battle/Wall.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "core/EventManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace td {

namespace {
constexpr const char* kHitTrigger = "hit";
} // namespace

void Wall::Awake() {
    ClaimInstance();
    animator = GetGameObject().GetComponent<engine::Animator>();
}

void Wall::OnStageStart() {
    isTeach = ConfigManager::Instance()->IsTeachLevel();
    maxWallHp = wallHp = static_cast<float>(ConfigManager::WallHP);
    halfHP = maxWallHp * 0.5f;
    lostByKind = {};
    EventManager<float>::Instance()->Fire(Eu_Event::OnWallHPChange, 1.0f);
}

void Wall::WallGetDamage(int damage, Eu_EnemyType attacker) {
    if (isTeach) return;
    if (animator) animator->SetTrigger(kHitTrigger);
    // A blow on a fallen wall still sets the hit trigger but ends here, so the stage is failed
    // only once.
    if (wallHp <= 0) return;
    const float before = wallHp;
    if (wallHp > halfHP) {
        // With 100 hit points, a blow of 30 at 60 first gives 30, then half of the 20 below the
        // midpoint comes back, leaving 40.
        wallHp -= static_cast<float>(damage);
        // Only what falls below half counts half.
        if (wallHp < halfHP) wallHp += (halfHP - wallHp) * 0.5f;
    } else {
        wallHp -= static_cast<float>(damage) * 0.5f;
    }
    // What a fallen wall lost is what it had left, not the whole blow.
    lostByKind[static_cast<std::size_t>(attacker) - 1] += before - std::max(wallHp, 0.0f);
    EventManager<float>::Instance()->Fire(Eu_Event::OnWallHPChange, GetWallHPPercent());
    if (wallHp <= 0) BattleStage::Instance()->Fail();
}

float Wall::LostTo(Eu_EnemyType attacker) const {
    return lostByKind[static_cast<std::size_t>(attacker) - 1];
}

float Wall::GetWallHPPercent() const {
    return maxWallHp > 0 ? wallHp / maxWallHp : 0;
}

} // namespace td
