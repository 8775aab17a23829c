/*
 * SetName touches no library; it only clears the cached pointer, and the next Get fills it again
 * through the library.
 */
#include "engine/NamedSprite.h"

#include "engine/SpriteLibrary.h"

namespace engine {

void NamedSprite::SetName(std::string_view newName) {
    if (newName == name) return;
    name.assign(newName);
    found = nullptr;
}

const Sprite* NamedSprite::Get() const {
    if (name.empty()) return nullptr;
    if (!found) found = &SpriteLibrary::Instance().Named(name);
    return found;
}

} // namespace engine
