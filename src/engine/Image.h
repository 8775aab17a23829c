#pragma once

#include "engine/Graphic.h"
#include "engine/NamedSprite.h"

#include <string>
#include <string_view>

namespace engine {

// A sprite drawn over its object's rectangle, stretched to it. A filled image shows only part
// of its sprite, from `fillAmount` 0 (nothing) to 1 (all): a bar growing from one edge (left or
// right, bottom or top, by `fillOrigin` 0 or 1), or a wedge turning round the centre from the
// bottom, right, top or left (`fillOrigin` 0 to 3), clockwise or not. Images catch the pointer
// unless told not to.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // "imageType" in templates, where "type" names the component.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    Image()
        : Graphic(Kind::Image, true) {}

    // The sprite's name, as the sprite folder names it; empty draws a plain rectangle of the
    // colour.
    const std::string& SpriteName() const { return sprite.Name(); }
    void SetSprite(std::string_view name) { sprite.SetName(name); }
    // The sprite drawn: null for no name, a stand-in for a name the library has no image of.
    const Sprite* GetSprite() const { return sprite.Get(); }

    float FillAmount() const { return fillAmount; }
    // Kept between 0 and 1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's own pixels (one interface unit per pixel) by setting
    // sizeDelta; nothing changes for a sprite the library does not have or an object without a
    // rect transform.
    void SetNativeSize();

    void Fields(FieldVisitor& fields) override;

    // The colour's channels and "fillAmount"; "sprite" as text.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> AnimatedFloat(std::string_view property) const override;
    bool SetAnimatedText(std::string_view property, const std::string& value) override;

private:
    NamedSprite sprite;
    float fillAmount = 1;
};

} // namespace engine
