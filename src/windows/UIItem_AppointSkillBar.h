#pragma once

#include "battle/Eu_SkillFireType.h"
#include "windows/UIItem_SkillBar.h"

namespace td {

// The skills placed on the field, aimed by a press and put down where the finger lifts: the rock
// spear, the energy wave, the blade storm and the two support skills, in that order.
class UIItem_AppointSkillBar final : public UIItem_SkillBar {
public:
    static constexpr const char* kChildName = "UIItem_AppointSkillBar";
    // Slot i holds the skill numbered kFirstSkill + i.
    static constexpr int kFirstSkill = static_cast<int>(Eu_SkillName::RockSpear);
    static constexpr Eu_SkillFireType kFireType = Eu_SkillFireType::Appoint;

    static bool Holds(Eu_SkillName skill) {
        return skill >= Eu_SkillName::RockSpear && skill <= Eu_SkillName::ArcaneWall;
    }

protected:
    void InitCallBack(int i, UIItem_SkillBarItem& si) override;
};

} // namespace td
