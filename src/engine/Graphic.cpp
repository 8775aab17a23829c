/*
 * Works out a graphic's look and place from its own fields, its object's rectangle and its canvas
 * groups, storing none of the results. A hit needs both IsRaycastTarget and Contains, as neither
 * checks the other.
 */
#include "engine/Graphic.h"

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

constexpr std::string_view kColor = "color.";

} // namespace

void Graphic::Fields(FieldVisitor& fields) {
    fields("enabled", enabled)("color", color)("material", material)("raycastTarget",
                                                                     raycastTarget);
}

bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
    if (!property.starts_with(kColor)) return false;
    // For "color.a" the channel asked for is "a"; an unknown channel gives null, and the colour
    // stays as it was.
    float* channel = color.Channel(property.substr(kColor.size()));
    if (!channel) return false;
    *channel = value;
    return true;
}

std::optional<float> Graphic::AnimatedFloat(std::string_view property) const {
    if (!property.starts_with(kColor)) return std::nullopt;
    const float* channel = color.Channel(property.substr(kColor.size()));
    return channel ? std::optional<float>(*channel) : std::nullopt;
}

float Graphic::GroupAlpha() const {
    return CanvasGroup::On(GetGameObject()).alpha;
}

Color Graphic::DrawnColor() const {
    // The stored colour is untouched: alpha 0.8 under groups of 0.5 is drawn at 0.4.
    return color.WithAlpha(color.a * GroupAlpha());
}

std::array<Vector3, 4> Graphic::WorldCorners() const {
    return RectTransform::WorldCornersOf(GetGameObject());
}

bool Graphic::IsRaycastTarget() const {
    return enabled && raycastTarget && GetGameObject().ActiveInHierarchy() &&
           CanvasGroup::On(GetGameObject()).blocksRaycasts;
}

bool Graphic::Contains(Vector3 world) const {
    const GameObject& object = GetGameObject();
    // The point is brought into the object's local space, where the rectangle is upright however
    // the object is turned or scaled.
    return RectTransform::RectOf(object).Contains(
        object.GetTransform().InverseTransformPoint(world));
}

} // namespace engine
