/*
 * Copies one alpha value into the colour of each gathered sprite, with animation setting and
 * reading that value by name and Update passing it on only when it differs from the last one
 * applied.
 */
#include "battle/SpriteAlphaGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace td {

namespace {
constexpr std::string_view kAlpha = "Alpha";
} // namespace

void SpriteAlphaGroup::Fields(engine::FieldVisitor& fields) {
    fields("Alpha", Alpha);
}

void SpriteAlphaGroup::Awake() {
    UpdateSpriteRendererArray();
}

void SpriteAlphaGroup::UpdateSpriteRendererArray() {
    sprites = GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    // Applied directly, because Update would skip newly gathered sprites while Alpha stays the
    // same.
    ApplyAlpha();
}

void SpriteAlphaGroup::Update() {
    if (Alpha == alphaRecord) return;
    ApplyAlpha();
}

void SpriteAlphaGroup::ApplyAlpha() {
    alphaRecord = Alpha;
    for (engine::SpriteRenderer* sprite : sprites) sprite->color.a = Alpha;
}

bool SpriteAlphaGroup::SetAnimatedFloat(std::string_view property, float value) {
    if (property != kAlpha) return false;
    Alpha = value;
    return true;
}

std::optional<float> SpriteAlphaGroup::AnimatedFloat(std::string_view property) const {
    return property == kAlpha ? std::optional<float>(Alpha) : std::nullopt;
}

} // namespace td
