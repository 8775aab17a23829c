#pragma once

#include "battle/CFG_Skill.h"
#include "battle/Eu_SkillName.h"
#include "battle/SkillInfo.h"
#include "engine/Singleton.h"

#include <map>
#include <optional>

namespace td {

// Turns the skill table into one ready record per skill, scaled by the player's attack and
// skill levels and set to each skill's gem level. Every damage of a battle is looked up here.
// Rebuilt at each stage start and after an upgrade; users look a record up when they need it
// and never keep it across a rebuild.
class SkillManager final : public engine::Singleton<SkillManager> {
public:
    // The skill, gem level and skill level of the next gem-level step.
    struct NextUpgradeSkillInfo {
        int skillID = 0;
        int magicLevel = 0;
        int skillLevel = 0;
    };

    // Builds the records for a normal stage at once.
    explicit SkillManager(td::CFG_Skill table);

    void LoadSkillInfo(bool isTeach);
    void OnStageStart() { LoadSkillInfo(false); }
    void OnStageStart_Teach() { LoadSkillInfo(true); }

    // Nothing, with a diagnostic mark, for a skill without a record.
    const SkillInfo* GetSkillInfo(Eu_SkillName skill) const;

    // Nothing once every gem-level step is taken.
    std::optional<NextUpgradeSkillInfo> GetNextUpgradeSkill() const;

    float AtkFactor() const { return atkFactor; }
    float MagicFactor() const { return magicFactor; }

private:
    void CalculateFactor();

    std::map<Eu_SkillName, SkillInfo> skillInfoDict;
    td::CFG_Skill cFG_Skill;
    float atkFactor = 1;
    float magicFactor = 1;
};

} // namespace td
