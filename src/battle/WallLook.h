#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace td {

// The wall's damage as the player sees it: intact, cracked, then badly damaged, swapped on the
// wall's sprite as its hit points fall and back to intact when a new stage mends it. It follows
// the hit-point fraction the wall announces (1 is full), so it needs no hold on the wall itself.
class WallLook final : public engine::Behaviour {
public:
    // Fractions of the wall's hit points: at or below `crackedAt` it shows cracks, at or below
    // `brokenAt` it shows the badly damaged wall. 0 <= brokenAt <= crackedAt <= 1.
    float crackedAt = 2.0f / 3.0f;
    float brokenAt = 1.0f / 3.0f;

    void Fields(engine::FieldVisitor& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWallHPChange(float fraction);
    // The sprite of a wall left with `fraction` of its hit points.
    const char* SpriteFor(float fraction) const;

    // A component of its own object, found in Awake: it lives exactly as long as this one.
    engine::SpriteRenderer* look = nullptr;
};

} // namespace td
