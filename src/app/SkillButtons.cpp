/*
 * Finds a skill's button through handles gathered once from the battle screen's children.
 * ReadyButton and ShownButton both go through Item, which tests on each call that the screen shows
 * and the button is active, so they can be called in either order.
 */
#include "app/SkillButtons.h"

#include "app/ButtonOnScreen.h"
#include "engine/GameObject.h"
#include "windows/UIItem_SkillBarItem.h"
#include "windows/UI_Main.h"

namespace td {

std::optional<engine::Vector3> SkillButtons::ReadyButton(Eu_SkillName skill) {
    const UIItem_SkillBarItem* item = Item(skill);
    if (!item || item->IsGray()) return std::nullopt;
    return ShownButton(skill);
}

std::optional<engine::Vector3> SkillButtons::ShownButton(Eu_SkillName skill) {
    const UIItem_SkillBarItem* item = Item(skill);
    if (!item) return std::nullopt;
    return ButtonOnScreen(item->GetGameObject());
}

// Only a button the player can see: on the battle screen while it shows, and enabled for the
// stage.
const UIItem_SkillBarItem* SkillButtons::Item(Eu_SkillName skill) {
    const UI_Main* hud = UI_Main::Instance();
    if (!hud || hud->UIState != UIState::Showing) return nullptr;
    if (!found) FindButtons();
    // A skill for which the search met no button still has its default handle here, hence the null
    // test below.
    const UIItem_SkillBarItem* item = buttons[static_cast<std::size_t>(skill)].Get();
    return item && item->GetGameObject().ActiveInHierarchy() ? item : nullptr;
}

// Relies on Item having checked that UI_Main exists. Should two buttons carry the same skill, the
// later one wins.
void SkillButtons::FindButtons() {
    for (UIItem_SkillBarItem* item :
         UI_Main::Instance()->GetGameObject().GetComponentsInChildren<UIItem_SkillBarItem>(true)) {
        buttons[static_cast<std::size_t>(item->SkillName)] =
            engine::Handle<UIItem_SkillBarItem>(*item);
    }
    found = true;
}

} // namespace td
