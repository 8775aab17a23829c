#pragma once

#include "app/ButtonTap.h"

namespace engine {
class Engine;
} // namespace engine

namespace td {

// A player's finger on the main menu: it first buys, one tap at a time, the cheaper upgrade the
// coins cover, when it is a thrifty player's, and then taps play.
class MenuBot final {
public:
    MenuBot(engine::Engine& engine, bool buysUpgrades);

    // Moves the finger for the coming frame, while the menu shows.
    void BeforeFrame();

private:
    void OnMenu();

    ButtonTap tap;
    bool buysUpgrades;
};

} // namespace td
