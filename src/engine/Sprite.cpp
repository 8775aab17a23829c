#include "engine/Sprite.h"

#include "engine/Resources.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::string spriteName, std::filesystem::path imagePath)
    : name(std::move(spriteName))
    , path(std::move(imagePath)) {}

std::vector<Sprite> Sprite::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string_view extension : {".svg", ".png"}) {
        for (Resources::Asset& asset : resources.ListFolder(folder, extension)) {
            sprites.emplace_back(std::move(asset.name), std::move(asset.path));
        }
    }
    // Stable, so that the SVG listed first stays ahead of a PNG of the same name.
    std::ranges::stable_sort(sprites, {}, &Sprite::Name);
    return sprites;
}

} // namespace engine
