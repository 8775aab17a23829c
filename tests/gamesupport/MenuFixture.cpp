/*
 * Boots a game with consent given and a prepared save, logs in, then steps frames until the menu
 * is open and input is free. Menu() and Part() look their object up afresh on each call and throw
 * std::logic_error when there is none.
 */
#include "gamesupport/MenuFixture.h"

#include "engine/GameObject.h"
#include "game/GameLoader.h"
#include "ui/UILayer.h"
#include "windows/UI_Menu.h"

#include <stdexcept>
#include <utility>

namespace support {

namespace {

constexpr int kLongestBlockFrames = 600;

GameFixture::Options OptionsFor(int level, std::map<td::Eu_FX, std::string> saved) {
    GameFixture::Options options;
    options.privacyAccepted = true;
    options.savedBeforeBoot = std::move(saved);
    // Set after the move, so `level` replaces any Level entry in `saved`.
    options.savedBeforeBoot[td::Eu_FX::Level] = std::to_string(level);
    return options;
}

} // namespace

MenuFixture::MenuFixture(int level, std::map<td::Eu_FX, std::string> saved)
    : game(OptionsFor(level, std::move(saved))) {
    game.StepFrames(1);
    td::GameLoader::Instance()->OnLoginSucess();
    game.StepSeconds(kMenuOpen);
    WaitForInput();
}

td::UI_Menu& MenuFixture::Menu() {
    td::UI_Menu* menu = td::UI_Menu::Instance();
    if (!menu) throw std::logic_error("the login opened no menu");
    return *menu;
}

engine::GameObject& MenuFixture::Part(const std::string& path) {
    engine::GameObject* part = Menu().GetGameObject().Find(path);
    if (!part) throw std::logic_error("the menu has no " + path);
    return *part;
}

void MenuFixture::WaitForInput() {
    // The cap bounds the wait: after 600 frames it returns even if the layer still blocks.
    for (int frame = 0; frame < kLongestBlockFrames && td::UILayer::Instance()->IsBlocking();
         ++frame) {
        game.StepFrames(1);
    }
}

} // namespace support
