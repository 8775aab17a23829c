#pragma once

#include "battle/Bullet_Base.h"

namespace td {

// An archer's arrow. It flies left and takes its damage off the wall when it gets there; one
// whose life runs out on the way does nothing.
class EnemyBullet final : public Bullet_Base {
public:
    // Where the wall's face is: a bullet this far left has hit it.
    static constexpr float kWallX = -4.0f;

    int damage = 0;

    void SetDamage(int value) { damage = value; }

private:
    void Update() override;
};

} // namespace td
