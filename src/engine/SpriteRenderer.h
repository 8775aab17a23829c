#pragma once

#include "engine/Color.h"
#include "engine/NamedSprite.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

#include <string>
#include <string_view>

namespace engine {

// A sprite drawn in the world, tinted by its colour. Its drawn size is `size` in world units
// when set, else the sprite's own size; a tiled sprite repeats its image across that size
// instead of stretching it, so a beam made longer keeps its texture's scale.
class SpriteRenderer final : public Renderer {
public:
    enum class DrawMode { Simple, Tiled };

    Color color;
    // (0, 0) stands for the sprite's own size.
    Vector3 size;
    DrawMode drawMode = DrawMode::Simple;

    SpriteRenderer()
        : Renderer(Kind::Sprite) {}

    // The sprite's name, as the sprite folder names it; empty draws nothing.
    const std::string& SpriteName() const { return sprite.Name(); }
    void SetSprite(std::string_view name) { sprite.SetName(name); }
    // The sprite drawn: null for no name, a stand-in for a name the library has no image of.
    const Sprite* GetSprite() const { return sprite.Get(); }

    void Fields(FieldVisitor& fields) override;

    // "color.r", "color.g", "color.b", "color.a", "size.x", "size.y"; and "sprite" as text.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> AnimatedFloat(std::string_view property) const override;
    bool SetAnimatedText(std::string_view property, const std::string& value) override;

private:
    NamedSprite sprite;
};

} // namespace engine
