#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace td {

// Fades every sprite below its object together: an animation keys `Alpha`, and each frame the
// new value, when it changed, goes to all of them, each keeping its own colour. Whoever adds or
// removes sprites below it asks it to gather them again.
class SpriteAlphaGroup final : public engine::Behaviour {
public:
    float Alpha = 1;

    // Gathers the sprites below the object, shown or hidden, and gives each the current alpha.
    void UpdateSpriteRendererArray();

    void Fields(engine::FieldVisitor& fields) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> AnimatedFloat(std::string_view property) const override;

private:
    void Awake() override;
    void Update() override;
    void ApplyAlpha();

    float alphaRecord = 1;
    // Every sprite below the group's own object: they live as long as the group.
    std::vector<engine::SpriteRenderer*> sprites;
};

} // namespace td
