/*
 * Fills a dialog with a skill's icon and a localised sentence about the cool-down, and closes it
 * on either of its two buttons while it is showing.
 */
#include "windows/UI_TipsSupportSkill.h"

#include "balance/ConfigManager.h"
#include "engine/DataError.h"
#include "engine/Image.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "localisation/LanguageManager.h"
#include "windows/SkillIcon.h"

#include <fmt/format.h>

namespace td {

void UI_TipsSupportSkill::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    img_skillIcon = ChildComponent<engine::Image>("btns/bg2/hor/bg/bg (1)/img_skillIcon");
    txt_content = ChildComponent<engine::Text>("btns/bg2/txt_content");
    btn_yes = ChildButton("btns/btn_yes");
    if (!btn_blackMask || !img_skillIcon || !txt_content || !btn_yes) {
        throw engine::DataError("the window UI_TipsSupportSkill misses one of its parts");
    }
}

void UI_TipsSupportSkill::ShowTips(Eu_SkillName skill) {
    SkillIcon::Show(*img_skillIcon, skill);
    // The call takes no skill: whichever icon is shown, the sentence quotes the same cool-down.
    const float coolDown = ConfigManager::Instance()->GetSupportSkillCoolDownTime(false);
    // The pattern comes from the language table and is known only at run time, so fmt::runtime
    // skips the compile-time check; a malformed pattern throws here instead.
    txt_content->text = fmt::format(
        fmt::runtime(LanguageManager::Instance()->GetString(Eu_TextID::supportSkillCoolDown)),
        engine::NumberText::FormatFloat(coolDown));
}

void UI_TipsSupportSkill::OnButtonClick(const std::string& btnKey) {
    // A second tap while the card is already on its way out would close it twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_blackMask" || btnKey == "btn_yes") AnimationClose();
}

} // namespace td
