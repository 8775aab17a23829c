#pragma once

#include "core/Eu_SkillName.h"

namespace td {

// What the battle tells the battle screen while a skill runs: the energy bar of the skills the
// finger drives, the idle hint that has done its job once the player acts, and the aimed skills
// placed on the field. The screen sits above the battle, so the stage cycle hands it in through
// the BattleStage; with no screen shown nothing is told.
class SkillHud {
public:
    // Fire, the laser and the finger slash start with `maxEnergy` uses.
    virtual void ShowEnergyBar(float maxEnergy, Eu_SkillName skill) = 0;
    // The fraction of the uses left; 0 takes the bar away.
    virtual void SetEnergyBarValue(float process) = 0;
    // The player shot or used a skill: the hint is not needed now.
    virtual void HideTeachFinger() = 0;
    // An aimed skill was released where the indicator stood.
    virtual void OnUseAPPSkill(Eu_SkillName skill) = 0;

protected:
    SkillHud() = default;
    SkillHud(const SkillHud&) = default;
    SkillHud& operator=(const SkillHud&) = default;
    ~SkillHud() = default;
};

} // namespace td
