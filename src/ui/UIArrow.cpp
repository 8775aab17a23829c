/*
 * Each enabling restarts the clock; from then on every frame moves the object along its right
 * until lifeTime runs out, when it switches itself off without moving.
 */
#include "ui/UIArrow.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace td {

void UIArrow::OnEnable() {
    lifeTimeCount = 0;
}

void UIArrow::Update() {
    const float delta = engine::Time::DeltaTime();
    lifeTimeCount += delta;
    if (lifeTimeCount >= lifeTime - engine::Time::kTolerance) {
        GetGameObject().SetActive(false);
        return;
    }
    engine::Transform& self = GetTransform();
    self.SetPosition(self.Position() + self.Right() * (kSpeed * delta));
}

} // namespace td
