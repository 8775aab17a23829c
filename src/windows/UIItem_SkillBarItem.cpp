/*
 * Draws a skill as a gray or coloured button and turns a press or tap into its use. The bar's Init
 * with a name and type has to run first, as it finds the parts and registers the three event
 * handlers; the plain Init then redraws the button for the stage. The handlers all end in
 * UpdateGray, which asks the tower or the battle screen afresh, while isUsingSkill is known from
 * its event alone. A press does not rely on the gray state: MayUse makes its own tests.
 */
#include "windows/UIItem_SkillBarItem.h"

#include "battle/BattleStage.h"
#include "battle/RequiredPart.h"
#include "battle/SFXManager.h"
#include "battle/SkillManager.h"
#include "battle/Tower.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "persistence/Tool_RunTime.h"
#include "ui/UIGrayScale.h"
#include "windows/SkillIcon.h"
#include "windows/UI_Main.h"

namespace td {

namespace {

constexpr const char* kOwnerName = "a skill button";

} // namespace

void UIItem_SkillBarItem::Init(Eu_SkillName name, Eu_SkillFireType p_type) {
    FindParts();
    SkillName = name;
    fire_type = p_type;
    GetGameObject().SetActive(false);
    SkillIcon::Show(*img_skillIcon, SkillName);
    EventManager<bool>::Instance()->Registe(Eu_Event::OnUsingSkillChange,
                                            {this, &UIItem_SkillBarItem::OnUsingSkillChange});
    EventManager<std::string>::Instance()->Registe(Eu_Event::OnGemStateChange,
                                                   {this, &UIItem_SkillBarItem::OnGemStateChange});
    EventManager<float>::Instance()->Registe(
        Eu_Event::OnSupportSkillCoolDownChange,
        {this, &UIItem_SkillBarItem::OnSupportSkillCoolDownChange});
    // These two skills wait for the battle screen's cool-down and show its seconds; for any other
    // skill the tower's gem decides.
    isSupportSkill = name == Eu_SkillName::SlowDown || name == Eu_SkillName::ArcaneWall;
}

void UIItem_SkillBarItem::FindParts() {
    const engine::GameObject& self = GetGameObject();
    img_skillIcon = &RequiredPart::Component<engine::Image>(self, kOwnerName, "img_skillIcon");
    obj_lv2Gem = &RequiredPart::Child(self, kOwnerName, "obj_lv2Gem");
    txt_sec = &RequiredPart::Component<engine::Text>(self, kOwnerName, "txt_sec");
    txt_sec->text.clear();
    obj_lv3Gem = &RequiredPart::Child(self, kOwnerName, "obj_lv3Gem");
    uiGrayScale = self.GetComponent<UIGrayScale>();
    if (!uiGrayScale) throw engine::DataError(self.Name() + ": a skill button needs a UIGrayScale");
}

void UIItem_SkillBarItem::Init() {
    txt_sec->text.clear();
    const SkillInfo* info = SkillManager::Instance()->GetSkillInfo(SkillName);
    // A skill without info counts as level 0 and shows no mark. Level 2 lights obj_lv2Gem alone,
    // level 3 lights both.
    const int level = info ? info->level : 0;
    obj_lv3Gem->SetActive(level > 2);
    obj_lv2Gem->SetActive(level > 1);
    UpdateGray();
}

// A support skill waits for its shared cool-down, any other skill for a full gem; no skill can
// start while another is in use.
void UIItem_SkillBarItem::UpdateGray() {
    bool gray = isUsingSkill;
    if (isSupportSkill) {
        const UI_Main* hud = UI_Main::Instance();
        // With no battle screen to ask, or while IsCoolDownVaild is false, a support skill is gray
        // even at a cool-down of 0.
        gray = gray || !hud || !hud->IsCoolDownVaild || hud->SupportSkillCoolDown > 0;
    } else {
        gray = gray || !Tower::Instance()->IsGemVaild();
    }
    uiGrayScale->SetGray(gray);
}

bool UIItem_SkillBarItem::IsGray() const {
    return uiGrayScale->IsGray();
}

const std::string& UIItem_SkillBarItem::CoolDownText() const {
    return txt_sec->text;
}

void UIItem_SkillBarItem::OnUsingSkillChange(bool b) {
    isUsingSkill = b;
    UpdateGray();
}

// The event's text is not needed, as UpdateGray asks the tower itself.
void UIItem_SkillBarItem::OnGemStateChange(const std::string& /*data*/) {
    UpdateGray();
}

void UIItem_SkillBarItem::OnSupportSkillCoolDownChange(float coolDown) {
    // The event reaches the gem skills' buttons too; without this test they would show seconds
    // that do not concern them.
    if (isSupportSkill) {
        txt_sec->text = coolDown == 0 ? "" : Tool_RunTime::FloatToString(coolDown, 1);
    }
    UpdateGray();
}

// The kind is tested first because both pointer handlers come here: the handler of the other kind
// drops out before the tip about empty gems can show. The tip is left for a gem skill pressed in a
// running battle with no skill in use; a support skill still cooling down is refused silently.
bool UIItem_SkillBarItem::MayUse(Eu_SkillFireType wanted) const {
    if (fire_type != wanted || !BattleStage::Running() || isUsingSkill) return false;
    if (isSupportSkill) {
        const UI_Main* hud = UI_Main::Instance();
        return hud && hud->SupportSkillCoolDown <= 0;
    }
    if (Tower::Instance()->IsGemVaild()) return true;
    if (UI_Main* hud = UI_Main::Instance()) hud->TipsNoEnoughMP();
    return false;
}

// The aimed skills start at the press, so the same finger drags the indicator onto the field;
// the screen hears of the skill once the skill range has placed it.
void UIItem_SkillBarItem::OnPointerDown(const engine::PointerEvent& /*eventData*/) {
    if (!MayUse(Eu_SkillFireType::Appoint)) return;
    SFXManager::Instance()->PlaySound(Eu_SFX::UseSkill, false);
    Tower::Instance()->UseSkill(SkillName);
}

void UIItem_SkillBarItem::OnPointerClick(const engine::PointerEvent& /*eventData*/) {
    if (!MayUse(Eu_SkillFireType::Immediate)) return;
    Tower::Instance()->UseSkill(SkillName);
    SFXManager::Instance()->PlaySound(Eu_SFX::UseSkill, false);
    // An immediate skill has no placing step that could announce it later, so the event is fired
    // right here.
    EventManager<Eu_SkillName>::Instance()->Fire(Eu_Event::OnUseSkill, SkillName);
}

} // namespace td
