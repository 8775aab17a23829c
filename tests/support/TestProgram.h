#pragma once

#include "engine/AssetFolders.h"
#include "engine/Product.h"

namespace support {

// The program the engine's own tests run as. Its design screen is the one their pictures and
// points are worked out on: 1334 x 750 pixels, which a UI camera 375 units high shows as one
// unit a pixel.
inline engine::Product TestProgram() {
    return {.name = "enginetest", .version = "0.0.7-test", .designSize = {1334, 750}};
}

// Where the test worlds keep sprites and materials: where the game keeps them, so that a game
// component tried in a test world finds its assets as it would in the game.
inline engine::AssetFolders TestAssets() {
    return {.sprites = "Dynamic/Sprite", .materials = "Dynamic/Material"};
}

} // namespace support
