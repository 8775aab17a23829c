/*
 * Plays the main menu with one finger: a frame either lifts the last press or, once the menu is
 * showing, makes the next, asking afresh which upgrade to buy.
 */
#include "app/MenuBot.h"

#include "balance/ConfigManager.h"
#include "engine/GameObject.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_Menu.h"

namespace td {

MenuBot::MenuBot(engine::Engine& owner, bool buys)
    : tap(owner)
    , buysUpgrades(buys) {}

void MenuBot::BeforeFrame() {
    if (tap.LiftIfPressed()) return;
    const UI_Menu* menu = UI_Menu::Instance();
    if (menu && menu->UIState == UIState::Showing) OnMenu();
}

void MenuBot::OnMenu() {
    const UI_Menu& menu = *UI_Menu::Instance();
    const int upgrade =
        buysUpgrades ? ConfigManager::Instance()->ChcekUpgrade() : ConfigManager::kNoUpgrade;
    if (upgrade != ConfigManager::kNoUpgrade) {
        // True selects the attack button, false the other upgrade's.
        tap.Press(menu.UpgradeBtn(upgrade == ConfigManager::kAtkUpgrade).GetGameObject());
        return;
    }
    tap.Press(menu.PlayButton());
}

} // namespace td
