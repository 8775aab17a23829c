#pragma once

#include "engine/ScreenSize.h"

#include <string>

namespace engine {

// What the program the engine runs says about itself. The engine knows no program of its own:
// whoever starts it tells it these, and its tests tell it theirs.
struct Product {
    // Names the program's own folders (the player's save, the data of an installed copy) and
    // titles its window.
    std::string name;
    std::string version;
    // The screen the program is laid out for: the window opens at it, any other is fitted to
    // it, and a front end with no screen of its own (headless runs, tests) plays on it.
    ScreenSize designSize;
};

} // namespace engine
