#pragma once

#include "engine/Vector3.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace td {

// A player's finger on the windows between stages: it taps a button shown on the screen as a
// finger would, going down on the middle of it for a frame and coming up there the next, so the
// tap meets whatever covers the button (an input block, another window) as a finger's would. On
// the main menu it first buys, one tap at a time, the cheaper upgrade the coins cover, when it
// is a thrifty player's, and then presses play.
class MenuBot final {
public:
    MenuBot(engine::Engine& engine, bool buysUpgrades);

    // Moves the finger for the coming frame, on whatever window shows.
    void BeforeFrame();
    // Taps `button` where it is drawn: down this frame, up the next. False, doing nothing, while
    // the last tap is still under way or the button is not shown.
    bool Click(const engine::GameObject& button);

private:
    void OnMenu();

    engine::Engine& engine;
    bool buysUpgrades;
    bool tapping = false;
    engine::Vector3 tappedAt;
};

} // namespace td
