#pragma once

#include "core/Eu_EnemyType.h"
#include "engine/Behaviour.h"
#include "engine/Singleton.h"

#include <array>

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
    // A blow from an enemy of the given kind, which the wall remembers for the stage's tally.
    void WallGetDamage(int damage, Eu_EnemyType attacker);
    float GetWallHPPercent() const;

    float WallHp() const { return wallHp; }
    // The hit points the wall lost to enemies of a kind in this stage, after the halving.
    float LostTo(Eu_EnemyType attacker) const;

private:
    void Awake() override;

    // A component of its own object, found in Awake: it lives exactly as long as this one.
    engine::Animator* animator = nullptr;
    // Whether the stage is a lesson, fixed when it starts: a blow must not decrypt the save.
    bool isTeach = false;
    float maxWallHp = 0;
    float wallHp = 0;
    float halfHP = 0;
    // By kind number less one; a fixed array, since blows land every few frames.
    std::array<float, kEnemyTypeCount> lostByKind{};
};

} // namespace td
