#pragma once

namespace td {

// One level of the crossbow: from attack level `AtkLv` on, every shot is `ShootNum` arrows that
// each deal `AtkRate` of the arrow's damage and can hit `HitTimes` enemies.
struct AttackConfig {
    int AtkLv = 1;
    int ShootNum = 1;
    float AtkRate = 1;
    int HitTimes = 1;
};

} // namespace td
