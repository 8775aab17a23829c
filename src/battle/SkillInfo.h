#pragma once

#include "battle/Eu_SkillFireType.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace td {

// One skill ready for battle: the table's row with its damage scaled by the player's upgrades
// and its parameters for the skill's current gem level.
struct SkillInfo {
    Eu_SkillFireType eu_SkillFireType = Eu_SkillFireType::Immediate;
    int damage = 0;
    // The gem level's parameter text ("60,0.6"); nothing for a gem level outside 1 to 3.
    std::optional<std::string> param;
    // The gem level, 1 to 3; 0 when it is outside them.
    int level = 0;
    float beatBackDis = 0;
    float beatBackTime = 0;
    bool canBeatBackBoss = false;
    bool antiSplit = false;
    std::string hitEff;
    float flashRate = 0;

    // The `index`th value of the parameter text, its values separated by ","; nothing when the
    // text has no such value or it is no number.
    std::optional<std::string_view> ParamValue(std::size_t index) const;
    std::optional<float> ParamFloat(std::size_t index) const;
    std::optional<int> ParamInt(std::size_t index) const;
};

} // namespace td
