/*
 * Fills a card with what one skill gains at gem levels 2 and 3, and hides the menu's guide finger
 * from opening to closing. Opening binds the parts but leaves them unfilled: SetDate has to
 * follow, and it writes both grids and both effect lines from the same skill and level pairs.
 */
#include "windows/UI_SkillInfo.h"

#include "balance/ConfigManager.h"
#include "engine/DataError.h"
#include "engine/Text.h"
#include "localisation/LanguageManager.h"
#include "windows/UIItem_SkillGrid.h"
#include "windows/UI_Menu.h"

namespace td {

namespace {
constexpr int kFirstShownLevel = 2;
constexpr int kSecondShownLevel = 3;
} // namespace

void UI_SkillInfo::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_close = ChildButton("btns/btn_close");
    txt_lv2Effect = ChildComponent<engine::Text>("btns/Image/txt_lv2Effect");
    txt_lv3Effect = ChildComponent<engine::Text>("btns/Image (1)/txt_lv3Effect");
    UIItem_skillGrid1 = ChildComponent<UIItem_SkillGrid>("btns/Image/UIItem_skillGrid1");
    UIItem_skillGrid2 = ChildComponent<UIItem_SkillGrid>("btns/Image (1)/UIItem_skillGrid2");
    if (!btn_blackMask || !btn_close || !txt_lv2Effect || !txt_lv3Effect || !UIItem_skillGrid1 ||
        !UIItem_skillGrid2) {
        throw engine::DataError("the window UI_SkillInfo misses one of its parts");
    }
}

void UI_SkillInfo::OnOpen() {
    UI_Menu::SetMenuFingerModelVisable(false);
}

void UI_SkillInfo::OnClose() {
    UI_Menu::SetMenuFingerModelVisable(true);
}

// Needs the parts UIGetComponent has bound, so it cannot come before the window is made. Each
// level constant feeds both the grid and the text beside it, which keeps the two in step.
void UI_SkillInfo::SetDate(Eu_SkillName skill) {
    UIItem_skillGrid1->SetData(skill, kFirstShownLevel);
    UIItem_skillGrid2->SetData(skill, kSecondShownLevel);
    txt_lv2Effect->text = EffectLine(skill, kFirstShownLevel);
    txt_lv3Effect->text = EffectLine(skill, kSecondShownLevel);
}

std::string UI_SkillInfo::EffectLine(Eu_SkillName skill, int level) {
    const GemLevelEffect effect = ConfigManager::GetSkillGemLevelEffect(skill, level);
    // The label is optional: without one the value stands alone, with no leading space. A label
    // reading "Damage" and a value "+20%" give "Damage +20%".
    if (!effect.label) return effect.value;
    return LanguageManager::Instance()->GetString(*effect.label) + " " + effect.value;
}

void UI_SkillInfo::OnButtonClick(const std::string& btnKey) {
    // A second tap while the card is already on its way out would close it twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_blackMask" || btnKey == "btn_close") AnimationClose();
}

} // namespace td
