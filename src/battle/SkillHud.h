#pragma once

#include "core/Eu_SkillName.h"
#include "engine/Vector3.h"

#include <functional>

namespace td {

// What the battle tells the battle screen while a skill runs: the energy bar of the skills the
// finger drives, the idle hint that has done its job once the player acts, and the aimed skills
// placed on the field; and what a lesson asks of it: where a skill's button stands, the support
// skills made ready, and their explanation shown. The screen sits above the battle, so the stage
// cycle hands it in through the BattleStage; with no screen shown nothing is told.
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
    // Where a skill's button stands in the interface's world.
    virtual engine::Vector3 GetSkillUIPos(Eu_SkillName skill) const = 0;
    // The support skills can be used at once.
    virtual void ActiveSupportSkill() = 0;
    // Explains a support skill in a dialog; `onClose`, when given, runs once the player has
    // closed it, unless `registrant` forgets it first. Without a dialog to show it runs at once,
    // so a lesson waiting for it goes on.
    virtual void ShowSupportSkillTips(Eu_SkillName skill, std::function<void()> onClose,
                                      const void* registrant) = 0;
    virtual void ForgetSupportSkillTips(const void* registrant) = 0;

protected:
    SkillHud() = default;
    SkillHud(const SkillHud&) = default;
    SkillHud& operator=(const SkillHud&) = default;
    ~SkillHud() = default;
};

} // namespace td
