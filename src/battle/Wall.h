#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"

namespace engine {
class Animator;
}

namespace td {

// The wall the tower stands on. Enemies strike it, shoot it and blow themselves up against it;
// when its hit points are gone the stage is lost. Below half of its hit points every blow counts
// half, so the second half of the wall lasts twice as long as the first. Lessons cannot be lost.
class Wall final : public engine::Behaviour, public engine::Singleton<Wall> {
public:
    Wall()
        : Singleton(Claim::Later) {}

    void OnStageStart();
    void WallGetDamage(int damage);
    float GetWallHPPercent() const;

    float WallHp() const { return wallHp; }

private:
    void Awake() override;

    // A component of its own object, found in Awake: it lives exactly as long as this one.
    engine::Animator* animator = nullptr;
    // Whether the stage is a lesson, fixed when it starts: a blow must not decrypt the save.
    bool isTeach = false;
    float maxWallHp = 0;
    float wallHp = 0;
    float halfHP = 0;
};

} // namespace td
