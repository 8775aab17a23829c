#include "app/MenuBot.h"

#include "balance/ConfigManager.h"
#include "engine/GameObject.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_Menu.h"

namespace td {

namespace {
constexpr int kAtkUpgrade = 1;
constexpr int kSkillUpgrade = 2;
} // namespace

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
    const int upgrade = buysUpgrades ? ConfigManager::Instance()->ChcekUpgrade() : 0;
    if (upgrade == kAtkUpgrade || upgrade == kSkillUpgrade) {
        tap.Press(menu.UpgradeBtn(upgrade == kAtkUpgrade).GetGameObject());
        return;
    }
    tap.Press(menu.PlayButton());
}

} // namespace td
