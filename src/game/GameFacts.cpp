/*
 * Replaces the product and asset folders of an engine setup with this game's constants and passes
 * the setup's other fields through unchanged.
 */
#include "game/GameFacts.h"

namespace td {

engine::Product GameFacts::Product() {
    return {.name = "tdgame", .version = TDGAME_VERSION, .designSize = {1334, 750}};
}

engine::AssetFolders GameFacts::Assets() {
    return {.sprites = "Dynamic/Sprite", .materials = "Dynamic/Material"};
}

engine::Engine::Setup GameFacts::Told(engine::Engine::Setup setup) {
    setup.product = Product();
    setup.assets = Assets();
    return setup;
}

} // namespace td
