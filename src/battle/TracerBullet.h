#pragma once

#include "battle/Bullet_Base.h"
#include "engine/Vector3.h"

namespace engine {
class Armature;
struct ArmatureEvent;
} // namespace engine

namespace td {

class Enemy;

// A tracer bolt. It hops a little way off at random, floats there for a second, then flies
// at its target, faster and faster, turning after it while the target lives and stays ahead of
// it; without one it flies at a random point at the far right. It bursts on the first enemy it
// touches, target or not.
class TracerBullet final : public Bullet_Base {
public:
    // The right edge's point a bolt without a target flies at, its height drawn within the
    // field's middle.
    static constexpr float kTargetlessX = 6;
    static constexpr float kTargetlessHeight = 2;
    static constexpr float kFloatTime = 1;
    static constexpr float kFloatReach = 2;

    float FloatSpeed = 0;
    float PlusSpeed = 0;
    float MaxSpeed = 0;
    // The target's ObjID; kNoTarget for none.
    int targetEnemy = kNoTarget;
    float Z = 0;

    static constexpr int kNoTarget = -999;

    void SetTarget(int objID) { targetEnemy = objID; }
    void AfterEnable() override;

    void Fields(engine::FieldVisitor& fields) override;

private:
    void Init() override;

    engine::Routine Life();
    void OnArmatureComplete(const engine::ArmatureEvent& event);
    void LookAt2D2(engine::Vector3 point);
    // The target while it lives; null once it died or left.
    const Enemy* Target() const;
    bool HitSomething();

    // Found below the projectile's own object: it lives exactly as long as the projectile.
    engine::Armature* armature = nullptr;
};

} // namespace td
