/*
 * Finds the parts of a skill's card, all of them required, and redraws the card for a skill and a
 * gem level. SetData takes the fire type from the skill manager to choose the background and its
 * matching gem grid, and asks the config for the level when the caller wants the current one.
 */
#include "windows/UIItem_SkillGrid.h"

#include "balance/ConfigManager.h"
#include "battle/SkillManager.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "windows/SkillIcon.h"

namespace td {

void UIItem_SkillGrid::UIGetComponent() {
    tran_bgImm = Child("tran_bgImm");
    tran_bgApp = Child("tran_bgApp");
    img_skill = ChildComponent<engine::Image>("img_skill");
    obj_star = Child("obj_star");
    obj_lv2Gem = Child("obj_lv2Gem");
    obj_lv3Gem = Child("obj_lv3Gem");
    obj_gemGridImm = Child("obj_gemGridImm");
    obj_gemGridApp = Child("obj_gemGridApp");
    if (!tran_bgImm || !tran_bgApp || !img_skill || !obj_star || !obj_lv2Gem || !obj_lv3Gem ||
        !obj_gemGridImm || !obj_gemGridApp) {
        throw engine::DataError("a skill card misses one of its parts");
    }
}

void UIItem_SkillGrid::SetData(Eu_SkillName skill, int level) {
    GetGameObject().SetActive(true);
    SkillIcon::Show(*img_skill, skill);
    const SkillInfo* info = SkillManager::Instance()->GetSkillInfo(skill);
    // A skill without info is drawn as immediate.
    const bool immediate = !info || info->eu_SkillFireType == Eu_SkillFireType::Immediate;
    tran_bgImm->SetActive(immediate);
    obj_gemGridImm->SetActive(immediate);
    tran_bgApp->SetActive(!immediate);
    obj_gemGridApp->SetActive(!immediate);
    obj_star->SetActive(false);
    // kCurrentLevel has to be replaced before the comparisons, since -1 would light no gem. Level
    // 1 lights none, 2 the first, 3 both.
    const int shown =
        level == kCurrentLevel ? ConfigManager::Instance()->GetMagicGemLv(skill) : level;
    obj_lv2Gem->SetActive(shown > 1);
    obj_lv3Gem->SetActive(shown > 2);
}

} // namespace td
