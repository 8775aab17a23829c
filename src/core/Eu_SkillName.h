#pragma once

#include <optional>
#include <string_view>

namespace td {

// The ten skills the player fires, the crossbow, and the two damage sources that are no skill
// of the player's (the wall's own strike back and an exploding enemy).
enum class Eu_SkillName {
    Arrow,
    Fire,
    Laser,
    Lightning,
    Tracer,
    FingerSlash,
    RockSpear,
    EnergyWave,
    BladeStome,
    SlowDown,
    ArcaneWall,
    WallHP,
    EnemyBoom,
};

inline constexpr int kSkillNameCount = 13;

std::string_view SkillName(Eu_SkillName skill);
std::optional<Eu_SkillName> ParseSkillName(std::string_view name);

} // namespace td
