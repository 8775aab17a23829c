#include "engine/NamedSprite.h"

#include "engine/SpriteLibrary.h"

namespace engine {

void NamedSprite::SetName(std::string newName) {
    if (newName == name) return;
    name = std::move(newName);
    found = nullptr;
}

const Sprite* NamedSprite::Get() const {
    if (name.empty()) return nullptr;
    if (!found) found = &SpriteLibrary::Instance().Named(name);
    return found;
}

} // namespace engine
