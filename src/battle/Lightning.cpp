/*
 * Stretches a sprite between two points and lets animation events drive the rest. Awake must have
 * found the parts before Init places them. Init keeps only the enemy's ID, which AniEvent later
 * uses for the damage.
 */
#include "battle/Lightning.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/RequiredPart.h"
#include "battle/Tower.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace td {

namespace {
constexpr std::string_view kOwner = "a lightning bolt";
} // namespace

void Lightning::Awake() {
    const engine::GameObject& self = GetGameObject();
    body = &RequiredPart::Component<engine::SpriteRenderer>(self, kOwner, "body");
    hitEff = &RequiredPart::Child(self, kOwner, "hitEff");
    center = &RequiredPart::Child(self, kOwner, "center");
}

// The body is centred on its own point, so it sits halfway along to reach the target exactly.
void Lightning::Init(engine::Vector3 startPos, const Enemy& enemy, bool showCenter) {
    targetID = enemy.ObjID;
    const engine::Vector3 targetPos = enemy.GetTransform().Position();
    GetTransform().SetPosition(startPos);
    Z = Tower::AimAngle(targetPos - startPos);
    GetTransform().SetEulerZ(Z);
    const float reach = engine::Vector3::Distance(startPos, targetPos);
    // For a start at (0, 0) and an enemy at (3, 4), reach is 5: the body becomes 5 long at its old
    // height, centred at local x 2.5.
    result = {reach, body->size.y, 0};
    body->size = result;
    body->GetTransform().SetLocalPosition({reach / 2, 0, 0});
    // Set in world space after the bolt has been moved and turned, since moving the parent
    // afterwards would carry this child off the enemy.
    hitEff->GetTransform().SetPosition(targetPos);
    center->SetActive(showCenter);
}

void Lightning::AniEvent(std::string_view key) {
    if (key == "hit") {
        EnemyManager& registry = *EnemyManager::Instance();
        // The enemy may be gone by the time the animation strikes, so it is looked up afresh and a
        // null result deals no damage.
        if (Enemy* target = registry.GetEnemyByID(targetID)) {
            registry.DamageEnemy(target, Eu_SkillName::Lightning);
        }
    } else if (key == "out") {
        GameObjectPool::Instance()->ReturnObject(GetGameObject());
    }
}

bool Lightning::ReceiveAnimationEvent(std::string_view method,
                                      const std::optional<std::string>& key) {
    if (method != "AniEvent") return false;
    AniEvent(key.value_or(""));
    return true;
}

} // namespace td
