/*
 * Gives access to a sprite renderer's state by name: Fields passes it through a visitor, and the
 * animation calls reach one number or the sprite's name. Both float calls resolve names through
 * Slot, so they accept the same ones.
 */
#include "engine/SpriteRenderer.h"

#include "engine/FieldVisitor.h"

namespace engine {

namespace {

// The number a property name stands for, in a renderer's colour or size.
template <class Self> auto* Slot(Self& self, std::string_view property) {
    using Float = std::conditional_t<std::is_const_v<Self>, const float, float>;
    constexpr std::string_view kColor = "color.";
    if (property.starts_with(kColor)) return self.color.Channel(property.substr(kColor.size()));
    // Stays null for a name such as "size.z", which the setter answers with false and the getter
    // with nullopt.
    Float* slot = nullptr;
    if (property == "size.x") slot = &self.size.x;
    if (property == "size.y") slot = &self.size.y;
    return slot;
}

} // namespace

void SpriteRenderer::Fields(FieldVisitor& fields) {
    Renderer::Fields(fields);
    // The name and draw mode go through local copies, and what the visitor leaves in them is
    // stored below.
    std::string spriteName = sprite.Name();
    bool tiled = drawMode == DrawMode::Tiled;
    fields("sprite", spriteName)("color", color)("size", size)("tiled", tiled);
    sprite.SetName(spriteName);
    drawMode = tiled ? DrawMode::Tiled : DrawMode::Simple;
}

bool SpriteRenderer::SetAnimatedFloat(std::string_view property, float value) {
    float* slot = Slot(*this, property);
    if (!slot) return false;
    *slot = value;
    return true;
}

std::optional<float> SpriteRenderer::AnimatedFloat(std::string_view property) const {
    const float* slot = Slot(*this, property);
    return slot ? std::optional<float>(*slot) : std::nullopt;
}

bool SpriteRenderer::SetAnimatedText(std::string_view property, const std::string& value) {
    if (property != "sprite") return false;
    sprite.SetName(value);
    return true;
}

} // namespace engine
