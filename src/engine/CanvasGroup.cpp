/*
 * Combines the canvas groups that bear on an object by walking from it up to the root, and lets a
 * group's alpha be read and written by name.
 */
#include "engine/CanvasGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
    Effect effect;
    // The walk goes on to the root even once a flag is off, since each alpha still counts: 0.5
    // under 0.5 gives 0.25.
    for (const GameObject* node = &object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const CanvasGroup* group = component->AsCanvasGroup();
            if (!group) continue;
            effect.alpha *= group->alpha;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            effect.interactable = effect.interactable && group->interactable;
        }
    }
    return effect;
}

void CanvasGroup::Fields(FieldVisitor& fields) {
    fields("alpha", alpha)("blocksRaycasts", blocksRaycasts)("interactable", interactable);
}

bool CanvasGroup::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "alpha") return false;
    alpha = value;
    return true;
}

std::optional<float> CanvasGroup::AnimatedFloat(std::string_view property) const {
    return property == "alpha" ? std::optional<float>(alpha) : std::nullopt;
}

} // namespace engine
