/*
 * Reads a button's key names into a bit set, and passes a click on to the listeners only while the
 * button and the canvas groups over it allow it.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::On(GetGameObject()).interactable;
}

void Button::Fields(FieldVisitor& fields) {
    fields("interactable", interactable);
    fields("keys", keys);
    // Cleared first, so reading the fields again drops keys that are no longer named.
    answered.reset();
    for (const std::string& name : keys) {
        if (const std::optional<Key> key = ParseKey(name)) {
            answered.set(static_cast<std::size_t>(*key));
        } else {
            fields.Reject("keys", "key names: Space, P, F");
        }
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace engine
