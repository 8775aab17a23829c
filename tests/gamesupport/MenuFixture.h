#pragma once

#include "gamesupport/GameFixture.h"

#include <map>
#include <string>

namespace td {
class UI_Menu;
}

namespace support {

// A logged-in game at `level` whose main menu, opened by the login as every visit opens it, has
// finished opening and lets the finger through.
class MenuFixture {
public:
    // The screen-fitting window closes and opens the menu; its opening and input block end.
    static constexpr double kMenuOpen = 1.1;

    explicit MenuFixture(int level, std::map<td::Eu_FX, std::string> saved = {});

    GameFixture& Game() { return game; }
    td::UI_Menu& Menu();
    // A part of the menu by its path below the window.
    engine::GameObject& Part(const std::string& path);
    // Steps until nothing blocks the finger any more.
    void WaitForInput();

private:
    GameFixture game;
};

} // namespace support
