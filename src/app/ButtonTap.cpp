/*
 * Splits a tap in two: Press stores where it puts the pointer down, and LiftIfPressed, called
 * before anything else next frame, releases it at that same spot.
 */
#include "app/ButtonTap.h"

#include "app/ButtonOnScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace td {

ButtonTap::ButtonTap(engine::Engine& owner)
    : engine(owner) {}

bool ButtonTap::LiftIfPressed() {
    if (!pressedAt) return false;
    engine.GetInput().SetPointer(*pressedAt, false);
    pressedAt.reset();
    return true;
}

void ButtonTap::Press(const engine::GameObject& button) {
    if (!button.ActiveInHierarchy()) return;
    pressedAt = ButtonOnScreen(button);
    engine.GetInput().SetPointer(*pressedAt, true);
}

} // namespace td
