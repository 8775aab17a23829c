#include "battle/Lightning.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/RequiredPart.h"
#include "battle/Tower.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

#include <string>

namespace td {

namespace {

constexpr std::string_view kBolt = "the lightning bolt";

} // namespace

Lightning* Lightning::Strike(int pattern, engine::Vector3 startPos, const Enemy& enemy,
                             bool showCenter) {
    Lightning* bolt =
        GameObjectPool::Instance()->GetObject<Lightning>(BulletLightningName(pattern));
    if (!bolt) {
        engine::Log::Error("no lightning bolt of pattern " + std::to_string(pattern));
        return nullptr;
    }
    bolt->Init(startPos, enemy, showCenter);
    return bolt;
}

void Lightning::Awake() {
    const engine::GameObject& self = GetGameObject();
    body = &RequiredPart::Component<engine::SpriteRenderer>(self, kBolt, "body");
    hitEff = &RequiredPart::Child(self, kBolt, "hitEff").GetTransform();
    center = &RequiredPart::Child(self, kBolt, "center");
}

// The bolt turns as the crossbow does, so a target nearly straight above or below is reached
// by a bolt held at the crossbow's limit, its flash still on the target.
void Lightning::Init(engine::Vector3 startPos, const Enemy& enemy, bool showCenter) {
    targetID = enemy.ObjID;
    const engine::Vector3 target = enemy.GetTransform().Position();
    engine::Transform& transform = GetTransform();
    transform.SetPosition(startPos);
    Z = Tower::AimAngle(target - startPos);
    transform.SetEulerZ(Z);
    StretchBodyTo(engine::Vector3::Distance(startPos, target));
    hitEff->SetPosition(target);
    center->SetActive(showCenter);
}

// The body is drawn about its middle, so it sits half its length along the bolt.
void Lightning::StretchBodyTo(float length) {
    result = {length, body->size.y, 0};
    body->size = result;
    body->GetTransform().SetLocalPosition({length / 2, 0, 0});
}

void Lightning::AniEvent(std::string_view key) {
    if (key == "hit") {
        EnemyManager& enemies = *EnemyManager::Instance();
        if (Enemy* target = enemies.GetEnemyByID(targetID)) {
            enemies.DamageEnemy(target, Eu_SkillName::Lightning);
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
