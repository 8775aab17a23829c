#pragma once

#include "engine/Vector3.h"

#include <optional>

namespace engine {
class Engine;
}

namespace td {

class Enemy;

// A player's finger that keeps to the enemy nearest the wall. Before each frame it looks at
// the field as the screen shows it, holds the pointer on that enemy, and lifts it when no enemy
// is in sight. It acts only through the pointer, as a person would: the game never knows it is
// not a hand.
class AimBot final {
public:
    explicit AimBot(engine::Engine& engine);

    void BeforeFrame();

    // How a skill covers the field: a circle about a point, or a strip across every lane.
    enum class Footprint { Circle, Strip };

    // Where on the screen the enemy nearest the wall stands; nothing when none can be seen.
    std::optional<engine::Vector3> NearestEnemyOnScreen() const;
    // The middle, on the field, of the largest crowd in sight that a skill of `reach` world
    // units (along x alone for a strip) would cover when centred on one of its enemies; of
    // crowds as large, the one nearest the wall. Nothing when no enemy can be seen.
    std::optional<engine::Vector3> ThickestCrowd(float reach, Footprint footprint) const;

    // The field's point `world` as a finger on the screen would touch it.
    static engine::Vector3 OnScreen(engine::Vector3 world);

private:
    // Where the screen shows the enemy, if it shows it at all.
    std::optional<engine::Vector3> Sighted(const Enemy& enemy) const;

    engine::Engine& engine;
    engine::Vector3 lastPoint;
};

} // namespace td
