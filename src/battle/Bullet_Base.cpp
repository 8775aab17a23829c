#include "battle/Bullet_Base.h"

#include "core/GameLoader.h"
#include "core/GameObjectPool.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

namespace td {

void Bullet_Base::Fields(engine::FieldVisitor& fields) {
    fields("MoveSpeed", MoveSpeed)("LifeTime", LifeTime)("TriggerDistance", TriggerDistance);
}

void Bullet_Base::Awake() {
    if (engine::Transform* layer = GameLoader::Instance()->Layer) {
        GetGameObject().SetParent(&layer->GetGameObject());
    }
    Init();
}

void Bullet_Base::OnEnable() {
    Enable();
    ResetLifeTime();
}

void Bullet_Base::ResetLifeTime() {
    lifeTimer.Kill();
    lifeTimer = engine::Sequence::Create().AppendInterval(LifeTime).AppendCallback(
        [this] { ReturnToPool(); });
}

void Bullet_Base::ReturnToPool() {
    lifeTimer.Kill();
    GameObjectPool::Instance()->ReturnObject(GetGameObject());
    OnReturnToPool();
}

} // namespace td
