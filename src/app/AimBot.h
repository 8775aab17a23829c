#pragma once

#include "engine/Vector3.h"

#include <optional>

namespace engine {
class Engine;
}

namespace td {

// A player's finger that keeps to the enemy nearest the wall. Before each frame it looks at
// the field as the screen shows it, holds the pointer on that enemy, and lifts it when no enemy
// is in sight. It acts only through the pointer, as a person would: the game never knows it is
// not a hand.
class AimBot final {
public:
    explicit AimBot(engine::Engine& engine);

    void BeforeFrame();

    // Where on the screen the enemy nearest the wall stands; nothing when none can be seen.
    std::optional<engine::Vector3> NearestEnemyOnScreen() const;

private:
    engine::Engine& engine;
    engine::Vector3 lastPoint;
};

} // namespace td
