#include "battle/Bullet_Base.h"

#include "battle/BattleStage.h"
#include "core/GameObjectPool.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace td {

void Bullet_Base::Fields(engine::FieldVisitor& fields) {
    fields("MoveSpeed", MoveSpeed)("LifeTime", LifeTime)("TriggerDistance", TriggerDistance);
}

void Bullet_Base::Awake() {
    Init();
}

// The pool hands its objects out at the top level, so a projectile joins the stage's layer
// every time it comes out, not only when it is first made.
void Bullet_Base::OnEnable() {
    JoinStageLayer();
    Enable();
    ResetLifeTime();
}

void Bullet_Base::JoinStageLayer() {
    if (engine::Transform* layer = BattleStage::Instance()->Layer.Get()) {
        GetGameObject().SetParent(&layer->GetGameObject());
    }
}

void Bullet_Base::ResetLifeTime() {
    lifeTimer.Kill();
    // Tied to the object, so the callback never reaches a projectile that is gone.
    lifeTimer = engine::Sequence::Create()
                    .AppendInterval(LifeTime)
                    .AppendCallback([this] { ReturnToPool(); })
                    .SetTarget(GetGameObject());
}

void Bullet_Base::MoveForward() {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() +
                          transform.Right() * (MoveSpeed * engine::Time::DeltaTime()));
}

void Bullet_Base::ReturnAllUnder(const engine::GameObject& stageLayer) {
    // Collected first: each return takes its projectile out from under the layer.
    for (Bullet_Base* projectile : stageLayer.GetComponentsInChildren<Bullet_Base>(false)) {
        projectile->ReturnToPool();
    }
}

void Bullet_Base::ReturnToPool() {
    lifeTimer.Kill();
    GameObjectPool::Instance()->ReturnObject(GetGameObject());
    OnReturnToPool();
}

} // namespace td
