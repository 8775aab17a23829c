#pragma once

namespace td {

// The timings every skill shares. The game's design fixes them, so they are not tuned per skill
// in the skill table: how fast the tower turns, and how often the continuous skills spawn and
// hit.
struct SkillParam {
    // Degrees per second; 0 turns the tower at once, as it does toward the finger in normal mode.
    static constexpr float NormalRotaSpeed = 0;
    static constexpr float LaserDamageInterval = 0.1f;
    static constexpr float FireSpawnInterval = 0.1f;
    static constexpr float FireDamageInterval = 0.2f;
    // Degrees per second the fire stream follows the finger after its first, instant aim.
    static constexpr float FireRotaSpeed = 80;
    static constexpr float BladeStomeDamageInterval = 0.1f;
};

} // namespace td
