#pragma once

namespace td {

// How a skill is fired: placed on the field by the player (the aimed bar) or at once from the
// tower (the immediate bar).
enum class Eu_SkillFireType {
    Appoint = 0,
    Immediate = 1,
};

} // namespace td
