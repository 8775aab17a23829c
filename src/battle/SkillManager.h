#pragma once

#include "battle/CFG_Skill.h"
#include "battle/SkillInfo.h"
#include "core/Eu_SkillName.h"
#include "engine/Singleton.h"

#include <cstddef>
#include <map>
#include <optional>

namespace td {

// Turns the skill table into one ready record per skill, scaled by the player's attack and
// skill levels and set to each skill's gem level. Every damage of a battle is looked up here.
// Rebuilt at each stage start and after an upgrade; users look a record up when they need it
// and never keep it across a rebuild.
class SkillManager final : public engine::Singleton<SkillManager> {
public:
    // The next gem-level step, for the upgrade button.
    struct NextUpgradeSkillInfo {
        // The Eu_SkillName value of the skill whose gem grows.
        int skillID = 0;
        // The skill level (SkillLv) at which the step is taken.
        int magicLevel = 0;
        // The gem level the skill reaches.
        int skillLevel = 0;
    };

    // Builds the records for a normal stage at once, so the balance tables and the save must
    // exist before it.
    explicit SkillManager(td::CFG_Skill table);

    // Rebuilds every record from the table and the save as they are now. A tutorial stage
    // (`isTeach`) plays with the table's own damage, whatever the player's levels.
    void LoadSkillInfo(bool isTeach);
    void OnStageStart() { LoadSkillInfo(false); }
    void OnStageStart_Teach() { LoadSkillInfo(true); }

    // Nothing, with a diagnostic mark, for a skill without a record.
    const SkillInfo* GetSkillInfo(Eu_SkillName skill) const;

    // A value of the skill's parameter text (SkillInfo::ParamValue), read when the skill starts;
    // 0, with an error line, when the record or the value is missing, so a broken table row
    // makes a weak skill rather than a stuck one.
    float ParamFloat(Eu_SkillName skill, std::size_t index) const;
    int ParamInt(Eu_SkillName skill, std::size_t index) const;
    // Nothing once every gem-level step is taken.
    std::optional<NextUpgradeSkillInfo> GetNextUpgradeSkill() const;

    float AtkFactor() const { return atkFactor; }
    float MagicFactor() const { return magicFactor; }
    // What the crossbow's level multiplies each arrow's damage by, read with the records: the
    // level is only bought between stages, and an arrow hit must not decrypt the save.
    float ArrowAtkRate() const { return arrowAtkRate; }

private:
    void CalculateFactor();
    SkillInfo MakeInfo(Eu_SkillName skill, const CFG_Skill_Data& row) const;

    std::map<Eu_SkillName, SkillInfo> skillInfoDict;
    td::CFG_Skill cFG_Skill;
    float atkFactor = 1;
    float magicFactor = 1;
    float arrowAtkRate = 1;
};

} // namespace td
