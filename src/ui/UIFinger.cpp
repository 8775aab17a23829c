/*
 * Keeps the hand on an enemy through a handle asked again each frame: while it resolves the hand
 * follows, and once it comes back empty the stored finder names the next.
 */
#include "ui/UIFinger.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/UILayer.h"

namespace td {

void UIFinger::Awake() {
    animator = GetGameObject().GetComponent<engine::Animator>();
}

void UIFinger::Active(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void UIFinger::ShowOnEnemyAuto(EnemyFinder nearestEnemy) {
    findEnemy = nearestEnemy;
    targetEnemy = findEnemy ? findEnemy() : engine::Handle<engine::Transform>{};
    if (!targetEnemy.Get()) {
        Active(false);
        return;
    }
    Show();
    FollowTarget();
}

// Shown again, the hand's tap starts from the beginning.
void UIFinger::Show() {
    Active(true);
    if (animator) animator->Play(kNormalState);
}

void UIFinger::LateUpdate() {
    // Until a finder has been handed in, the hand stays wherever its caller put it.
    if (!findEnemy) return;
    if (!targetEnemy.Get()) {
        targetEnemy = findEnemy();
        // Hidden before the new target is checked, so a clear field leaves it hidden.
        Active(false);
        if (!targetEnemy.Get()) return;
        Show();
    }
    FollowTarget();
}

void UIFinger::FollowTarget() {
    const engine::Transform* enemy = targetEnemy.Get();
    if (!enemy) return;
    GetTransform().SetPosition(UILayer::Instance()->WorldToUI(enemy->Position()));
}

} // namespace td
