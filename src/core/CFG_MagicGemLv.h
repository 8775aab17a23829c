#pragma once

#include "core/Eu_SkillName.h"

namespace td {

// One step of the gem-level schedule: by stage `ExpectGameLevel` the player is expected to have
// raised the skill `skillName` to gem level `GemLv`.
struct CFG_MagicGemLv {
    int ExpectGameLevel = 0;
    Eu_SkillName skillName = Eu_SkillName::Arrow;
    int GemLv = 1;
};

} // namespace td
