#pragma once

#include "battle/Eu_SkillFireType.h"
#include "windows/UIItem_SkillBar.h"

namespace td {

// The skills the tower fires at once, on a tap: fire, the laser, lightning, the tracer bolts and
// the finger slash, in that order.
class UIItem_ImmediateSkillBar final : public UIItem_SkillBar {
public:
    static constexpr const char* kChildName = "UIItem_ImmediateSkillBar";
    // Slot i holds the skill numbered kFirstSkill + i.
    static constexpr int kFirstSkill = static_cast<int>(Eu_SkillName::Fire);
    static constexpr Eu_SkillFireType kFireType = Eu_SkillFireType::Immediate;

    static bool Holds(Eu_SkillName skill) {
        return skill >= Eu_SkillName::Fire && skill <= Eu_SkillName::FingerSlash;
    }

protected:
    void InitCallBack(int i, UIItem_SkillBarItem& si) override;
};

} // namespace td
