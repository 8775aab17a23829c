/*
 * Gives slot i the skill at kFirstSkill + i, so slot 0 gets Fire and slot 1 the next number.
 */
#include "windows/UIItem_ImmediateSkillBar.h"

#include "windows/UIItem_SkillBarItem.h"

namespace td {

void UIItem_ImmediateSkillBar::InitCallBack(int i, UIItem_SkillBarItem& si) {
    Assign(i, si, static_cast<Eu_SkillName>(kFirstSkill + i), kFireType);
}

} // namespace td
