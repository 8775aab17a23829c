#include "app/MenuBot.h"

#include "app/ButtonOnScreen.h"

#include "balance/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_Menu.h"

namespace td {

namespace {
constexpr int kAtkUpgrade = 1;
constexpr int kSkillUpgrade = 2;
} // namespace

MenuBot::MenuBot(engine::Engine& owner, bool buys)
    : engine(owner)
    , buysUpgrades(buys) {}

void MenuBot::BeforeFrame() {
    if (tapping) {
        engine.GetInput().SetPointer(tappedAt, false);
        tapping = false;
        return;
    }
    const UI_Menu* menu = UI_Menu::Instance();
    if (menu && menu->UIState == UIState::Showing) OnMenu();
}

void MenuBot::OnMenu() {
    const UI_Menu& menu = *UI_Menu::Instance();
    const int upgrade = buysUpgrades ? ConfigManager::Instance()->ChcekUpgrade() : 0;
    if (upgrade == kAtkUpgrade || upgrade == kSkillUpgrade) {
        Click(menu.UpgradeBtn(upgrade == kAtkUpgrade).GetGameObject());
        return;
    }
    Click(menu.PlayButton());
}

bool MenuBot::Click(const engine::GameObject& button) {
    if (tapping || !button.ActiveInHierarchy()) return false;
    tappedAt = ButtonOnScreen(button);
    engine.GetInput().SetPointer(tappedAt, true);
    tapping = true;
    return true;
}

} // namespace td
