#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace engine {

// A clickable part of the interface: its listeners run when the pointer goes down on it and
// comes up on it again. The press lands on a raycast target, so a button needs an image (on its
// object or below it) to be hit. A button that is not interactable, or sits under a canvas
// group that is not, still takes the press (nothing behind it gets it) but does not click.
class Button final : public Component, public PointerHandler {
public:
    bool interactable = true;
    CallbackList<> onClick;

    bool IsInteractable() const;

    void Fields(FieldVisitor& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine
