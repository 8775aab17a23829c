#pragma once

#include "engine/Sprite.h"

#include <string_view>
#include <vector>

namespace engine {

// The sprites of the data folder's "Dynamic/Sprite", looked up by name by whatever draws or
// sizes one (a sprite renderer's own size, an image's native size). Read on first use, once per
// scene; every frame's drawing looks sprites up here, so a look-up is a binary search.
class SpriteLibrary final {
public:
    static constexpr const char* kFolder = "Dynamic/Sprite";

    // The current scene's library; the data folder is the live Resources'.
    static SpriteLibrary& Instance();

    // Null when no sprite has that name.
    const Sprite* Find(std::string_view name);

private:
    void Load();

    bool loaded = false;
    std::vector<Sprite> sprites;
};

} // namespace engine
