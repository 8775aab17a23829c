#pragma once

#include "battle/CFG_Skill_Data.h"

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

    // Throws engine::DataError for a missing or malformed file, a row whose id names no skill,
    // a skill with two rows and a skill with none.
    static CFG_Skill Load(const engine::Resources& resources);

    std::vector<CFG_Skill_Data> dataList;
};

} // namespace td
