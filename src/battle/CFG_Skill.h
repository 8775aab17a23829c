#pragma once

#include "battle/CFG_Skill_Data.h"
#include "core/Eu_SkillName.h"

#include <array>
#include <vector>

namespace engine {
class Resources;
}

namespace td {

// The designer's skill table, "CFG/CFG_Skill": one row for the crossbow and each of the ten
// skills. Read once at boot; a table that cannot serve every skill stops start-up naming the
// file and the row.
struct CFG_Skill {
    static constexpr const char* kFile = "CFG/CFG_Skill";

    // The skills that need a row, in value order: the crossbow and the ten the player fires.
    // The wall's strike back and an exploding bomber have none (a bomber uses the crossbow's).
    static constexpr std::array<Eu_SkillName, 11> kRowSkills = {
        Eu_SkillName::Arrow,     Eu_SkillName::Fire,       Eu_SkillName::Laser,
        Eu_SkillName::Lightning, Eu_SkillName::Tracer,     Eu_SkillName::FingerSlash,
        Eu_SkillName::RockSpear, Eu_SkillName::EnergyWave, Eu_SkillName::BladeStome,
        Eu_SkillName::SlowDown,  Eu_SkillName::ArcaneWall,
    };

    // Throws engine::DataError for a missing or malformed file, a row whose id names no skill
    // with a row, a value play cannot use (a negative damage or knock-back time, a hit tint
    // outside 0 to 1, parameters that do not fit the skill's layout), a skill with two rows
    // and a skill with none.
    static CFG_Skill Load(const engine::Resources& resources);

    std::vector<CFG_Skill_Data> dataList;
};

} // namespace td
