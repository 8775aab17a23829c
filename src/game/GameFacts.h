#pragma once

#include "engine/AssetFolders.h"
#include "engine/Engine.h"
#include "engine/Product.h"

namespace td {

// What this game tells the engine about itself, and the one place that says it: the engine
// holds no name, version, size or folder of its own.
class GameFacts final {
public:
    // The game's name, the build's version and the screen the game is laid out for.
    static engine::Product Product();
    // Where the designer keeps the sprites and materials in the data folder.
    static engine::AssetFolders Assets();

    // `setup` with this game's facts in it, whatever it said of them before.
    static engine::Engine::Setup Told(engine::Engine::Setup setup);
};

} // namespace td
