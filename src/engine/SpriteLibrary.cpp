#include "engine/SpriteLibrary.h"

#include "engine/Resources.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

SpriteLibrary& SpriteLibrary::Instance() {
    return Scene::Instance()->Service<SpriteLibrary>();
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (!loaded) Load();
    // Sorted by name, the SVG of a name ahead of its PNG: the first match is the one to draw.
    const auto found = std::ranges::lower_bound(sprites, name, {}, &Sprite::Name);
    return found == sprites.end() || found->Name() != name ? nullptr : &*found;
}

const Sprite& SpriteLibrary::Named(std::string_view name) {
    if (const Sprite* found = Find(name)) return *found;
    auto standIn = unknown.find(name);
    if (standIn == unknown.end()) {
        const std::size_t index = sprites.size() + unknown.size();
        standIn =
            unknown.emplace(std::string(name), Sprite::Unknown(std::string(name), index)).first;
    }
    return standIn->second;
}

void SpriteLibrary::Load() {
    // Set before reading, so a null Resources or an empty folder name leaves the library empty
    // instead of being tried again.
    loaded = true;
    const Resources* resources = Resources::Instance();
    if (resources && !resources->Assets().sprites.empty()) {
        sprites = Sprite::LoadFolder(*resources, resources->Assets().sprites);
    }
}

} // namespace engine
