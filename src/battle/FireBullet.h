#pragma once

#include "battle/Bullet_Base.h"

namespace engine {
class Armature;
}

namespace td {

// One puff of the fire stream. It drifts forward and burns every enemy it covers every fifth
// of a second, the first time a fifth of a second after it leaves; puffs that overlap burn
// the same enemy each.
class FireBullet final : public Bullet_Base {
public:
    float damageTimeCount = 0;

    void SetData(float lifeTime);
    // The hotter flame at the fire skill's third gem level.
    void AfterEnable() override;

private:
    void Init() override;
    void Update() override;

    // Found below the projectile's own object: it lives exactly as long as the projectile.
    engine::Armature* armature = nullptr;
};

} // namespace td
