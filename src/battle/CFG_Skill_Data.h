#pragma once

#include <string>

namespace td {

// One row of the skill table, as the designer writes it.
struct CFG_Skill_Data {
    // The skill's Eu_SkillName member name.
    std::string id;
    // 0 fires from the tower at once; any other value is placed by the player.
    int fireType = 0;
    // One hit's damage before the player's upgrades.
    int damage = 0;
    // Parameters for gem levels 1, 2 and 3; each skill reads its own layout.
    std::string param_lv1;
    std::string param_lv2;
    std::string param_lv3;
    // The knock-back moves a stone too.
    bool canBeatBackBoss = false;
    // The pooled effect shown on a hit enemy; empty for none.
    std::string hitEff;
    // A splitter killed by it releases no slimes.
    bool antiSplit = false;
    // How far the hit tint takes the red away.
    float flashRate = 0;
    // Knock-back distance in world units and its duration in seconds; 0 seconds for none.
    float beatBackDis = 0;
    float beatBackTime = 0;
};

} // namespace td
