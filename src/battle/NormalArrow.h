#pragma once

#include "battle/Bullet_Base.h"

#include <vector>

namespace engine {
class TrailRenderer;
}

namespace td {

// A crossbow arrow. It pierces: each frame it strikes the nearest enemy it touches that it has
// not struck yet, and it vanishes after as many enemies as the crossbow's level lets it hit,
// or at the end of its life.
class NormalArrow final : public Bullet_Base {
public:
    int hitTimes = 1;
    std::vector<int> exclude;

    // Sounds the shot.
    void SetData(int pHitTimes);
    void AfterEnable() override;

private:
    void Init() override;
    void Update() override;

    // Found below the projectile's own object: it lives exactly as long as the projectile.
    engine::TrailRenderer* trailRenderer = nullptr;
};

} // namespace td
