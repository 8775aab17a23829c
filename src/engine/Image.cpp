/*
 * Keeps an image's fill amount between 0 and 1 whether it comes from a setter, a field visit or an
 * animation, since all of them end in SetFillAmount. The sprite is likewise changed by name from
 * both field visits and animated text.
 */
#include "engine/Image.h"

#include "engine/EnumNames.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

constexpr EnumNames<Image::Type, 2> kTypeNames({"Simple", "Filled"});
constexpr EnumNames<Image::FillMethod, 3> kFillMethodNames({"Horizontal", "Vertical", "Radial360"});

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    const Sprite* found = sprite.Get();
    if (rect && found && found->IsKnown()) rect->SetSizeDelta(found->PixelSize());
}

void Image::Fields(FieldVisitor& fields) {
    Graphic::Fields(fields);
    // The visitor needs a string it can write to, so the name goes out as a copy and is set again
    // afterwards, changed or not.
    std::string spriteName = sprite.Name();
    fields("sprite", spriteName)("imageType", type, kTypeNames)("fillMethod", fillMethod,
                                                                kFillMethodNames)(
        "fillOrigin", fillOrigin)("fillAmount", fillAmount)("fillClockwise", fillClockwise);
    sprite.SetName(spriteName);
    // The visitor writes straight into the field, so a described 1.5 is brought down to 1 here.
    SetFillAmount(fillAmount);
}

bool Image::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "fillAmount") return Graphic::SetAnimatedFloat(property, value);
    SetFillAmount(value);
    return true;
}

std::optional<float> Image::AnimatedFloat(std::string_view property) const {
    if (property != "fillAmount") return Graphic::AnimatedFloat(property);
    return fillAmount;
}

bool Image::SetAnimatedText(std::string_view property, const std::string& value) {
    if (property != "sprite") return false;
    sprite.SetName(value);
    return true;
}

} // namespace engine
