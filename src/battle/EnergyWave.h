#pragma once

#include "battle/Bullet_Base.h"

#include <vector>

namespace td {

// The energy wave: a ring that sweeps across the field and strikes each enemy it passes once.
// Its reach is the skill's parameter, and it is drawn to match.
class EnergyWave final : public Bullet_Base {
public:
    // The reach the wave's drawing shows at scale 1.
    static constexpr float kDrawnReach = 1.4f;

    std::vector<int> damagedEnemyIDList;

private:
    void Enable() override;
    void Update() override;
};

} // namespace td
