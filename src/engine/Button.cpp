#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::On(GetGameObject()).interactable;
}

void Button::Fields(FieldVisitor& fields) {
    fields("interactable", interactable);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace engine
