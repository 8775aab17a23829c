#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace td {

// The one pointing hand of the battle, which the tutorials and the idle hint move about. The
// interface root owns it and shows or hides it; where it points is up to its callers. Pointing
// at an enemy, it follows the enemy over the field, and when that enemy is gone it moves on to
// the one its caller names next, or hides when there is none. The enemies belong to the battle
// above the interface, so the caller hands in how to find them.
class UIFinger final : public engine::Behaviour {
public:
    // The enemy to point at next (the one nearest the wall), or an empty handle when the field
    // is clear.
    using EnemyFinder = engine::Handle<engine::Transform> (*)();

    // Moves after the enemies and the camera, so the hand stands on this frame's picture.
    static constexpr int kExecutionOrder = 100;
    static constexpr const char* kNormalState = "Normal";

    // Shows or hides the pointer as a whole.
    void Active(bool isActive);

    // Points at the enemy `nearestEnemy` names, and at the next one it names whenever the one
    // pointed at is gone; hidden while there is none.
    void ShowOnEnemyAuto(EnemyFinder nearestEnemy);

    // The enemy pointed at; empty when none is.
    const engine::Handle<engine::Transform>& TargetEnemy() const { return targetEnemy; }

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void Awake() override;
    void LateUpdate() override;
    void Show();
    void FollowTarget();

    engine::Animator* animator = nullptr;
    engine::Handle<engine::Transform> targetEnemy;
    EnemyFinder findEnemy = nullptr;
};

} // namespace td
