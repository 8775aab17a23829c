/*
 * Counts down from LifeTime after each enabling and hands the object back to the pool when the
 * count runs out.
 */
#include "battle/ObjEff.h"

#include "core/GameObjectPool.h"
#include "engine/FieldVisitor.h"
#include "engine/Time.h"

namespace td {

void ObjEff::Fields(engine::FieldVisitor& fields) {
    fields("LifeTime", LifeTime);
}

void ObjEff::OnEnable() {
    LifeTimeCount = LifeTime;
}

void ObjEff::Update() {
    // Stops a finished count from returning the object again.
    if (LifeTimeCount <= 0) return;
    LifeTimeCount -= engine::Time::DeltaTime();
    if (LifeTimeCount <= 0) GameObjectPool::Instance()->ReturnObject(GetGameObject());
}

} // namespace td
