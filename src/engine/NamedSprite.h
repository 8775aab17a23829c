#pragma once

#include <string>
#include <string_view>

namespace engine {

class Sprite;

// A sprite as a component names it ("skill3"; empty for none). The name is looked up in the
// scene's sprite library the first time the sprite is asked for and again only once the name
// changes, so that drawing it frame after frame looks nothing up.
class NamedSprite final {
public:
    const std::string& Name() const { return name; }
    // The name it already has keeps what was found for it. Taken as a view and copied into the
    // room the old name leaves, so an animation that swaps names every frame allocates nothing.
    void SetName(std::string_view newName);

    // Null for no name; a stand-in for a name the library has no image of.
    const Sprite* Get() const;

private:
    std::string name;
    // Null until looked up (a name always finds a sprite or its stand-in).
    mutable const Sprite* found = nullptr;
};

} // namespace engine
