#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Settings for a whole branch of the interface at once: its alpha multiplies the colour of every
// graphic below it (a tip fading in and out), and it can make the branch let the pointer through
// or make its buttons unclickable. Groups inside groups add up: alphas multiply, and a branch is
// off when any group above it is off.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    // What the groups on an object and above it make of it together.
    struct Effect {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    static Effect On(const GameObject& object);

    void Fields(FieldVisitor& fields) override;
    const CanvasGroup* AsCanvasGroup() const override { return this; }

    // "alpha".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> AnimatedFloat(std::string_view property) const override;
};

} // namespace engine
