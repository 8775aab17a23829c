#pragma once

#include "engine/Sprite.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sprites of the program's sprite folder in the data folder, looked up by name by whatever
// draws or sizes one (a sprite renderer's own size, an image's native size). Read on first use,
// once per scene; a look-up is a binary search. The sprites stay where they are for the scene's
// life, so whoever draws one keeps hold of it rather than look it up again.
class SpriteLibrary final {
public:
    // The current scene's library; the data folder is the live Resources'.
    static SpriteLibrary& Instance();

    // Null when no sprite has that name.
    const Sprite* Find(std::string_view name);
    // The sprite of that name, or one that stands in for it when there is none (the same one
    // each time), so that a front end can say once that it has nothing to draw for the name.
    // Stand-ins are indexed after the folder's sprites.
    const Sprite& Named(std::string_view name);

private:
    void Load();

    bool loaded = false;
    std::vector<Sprite> sprites;
    std::map<std::string, Sprite, std::less<>> unknown;
};

} // namespace engine
