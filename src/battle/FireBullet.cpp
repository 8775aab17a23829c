/*
 * Moves a puff of fire and burns around it at intervals. SetData restarts both the burn timer and
 * the life, so a reused puff carries nothing over from its last flight.
 */
#include "battle/FireBullet.h"

#include "balance/ConfigManager.h"
#include "battle/EnemyManager.h"
#include "battle/SkillParam.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace td {

namespace {
constexpr int kHottestGemLevel = 3;
} // namespace

void FireBullet::Init() {
    const engine::GameObject* body = GetGameObject().Find("Armature");
    armature = body ? body->GetComponent<engine::Armature>() : nullptr;
}

void FireBullet::SetData(float lifeTime) {
    damageTimeCount = 0;
    LifeTime = lifeTime;
    ResetLifeTime();
}

void FireBullet::AfterEnable() {
    if (!armature) return;
    const std::vector<std::string>& animations = armature->AnimationNames();
    if (animations.empty()) return;
    const bool hottest =
        ConfigManager::Instance()->GetMagicGemLv(Eu_SkillName::Fire) == kHottestGemLevel &&
        animations.size() > 1;
    armature->Play(animations[hottest ? 1 : 0], 1);
}

void FireBullet::Update() {
    MoveForward();
    damageTimeCount += engine::Time::DeltaTime();
    if (damageTimeCount < SkillParam::FireDamageInterval) return;
    // Time beyond the interval is dropped, so a long frame still burns only once.
    damageTimeCount = 0;
    // With no exclusion list, the same enemy can burn again at the next interval.
    EnemyManager::Instance()->DamageEnemy_CircleRange_All(
        GetTransform().Position(), TriggerDistance, Eu_SkillName::Fire, nullptr);
}

} // namespace td
