#pragma once

#include "engine/Behaviour.h"
#include "engine/Sequence.h"

namespace td {

// What every projectile shares: it flies under the stage's "Layer" and has a limited life, after
// which it goes back to the pool by itself. A projectile that goes back early stops its timer
// first, so an old timer never takes back an object that has been handed out again since.
class Bullet_Base : public engine::Behaviour {
public:
    float MoveSpeed = 0;
    float LifeTime = 2;
    float TriggerDistance = 0;

    void ResetLifeTime();
    void ReturnToPool();
    // Sends back every projectile flying under `stageLayer`: when a stage ends, nothing still
    // in the air may strike after it, least of all the wall of the stage that follows.
    static void ReturnAllUnder(const engine::GameObject& stageLayer);

    // Called by whoever launches the projectile, once it is placed and aimed.
    virtual void AfterEnable() {}

    void Fields(engine::FieldVisitor& fields) override;

protected:
    // Along the projectile's own +x, at MoveSpeed.
    void MoveForward();

    // Once, when the object is made.
    virtual void Init() {}
    // Each time the pool hands the object out, before its life starts.
    virtual void Enable() {}
    virtual void OnReturnToPool() {}

private:
    void Awake() final;
    void OnEnable() final;
    void JoinStageLayer();

    engine::Sequence lifeTimer;
};

} // namespace td
