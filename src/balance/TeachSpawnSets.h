#pragma once

#include "balance/TeachSpawnInfo.h"
#include "core/Eu_SkillName.h"

#include <vector>

namespace td {

// The enemies a lesson puts on the field, in spawning order: slimes in pairs, one above and one
// below each lane's line, in rows a unit apart, so that the skill taught meets a group it is
// made for. The first of a set is the one an aimed lesson points at. Empty for a skill that has
// no lesson.
const std::vector<TeachSpawnInfo>& TeachSpawnSet(Eu_SkillName skill);

} // namespace td
