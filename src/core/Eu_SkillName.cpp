/*
 * Converts skills and the other damage sources to and from their names by position, so a member
 * inserted in the enum needs its name inserted at the same place here.
 */
#include "core/Eu_SkillName.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_SkillName, kSkillNameCount> kSkillNames({
    "Arrow",
    "Fire",
    "Laser",
    "Lightning",
    "Tracer",
    "FingerSlash",
    "RockSpear",
    "EnergyWave",
    "BladeStome",
    "SlowDown",
    "ArcaneWall",
    "WallHP",
    "EnemyBoom",
});

} // namespace

std::string_view SkillName(Eu_SkillName skill) {
    return kSkillNames.NameOf(skill);
}

std::optional<Eu_SkillName> ParseSkillName(std::string_view name) {
    return kSkillNames.Parse(name);
}

} // namespace td
