#include "engine/Input.h"

namespace engine {

Input::Input() {}

void Input::SetPointer(Vector3 screenPosition, bool isHeld) {
    pointer = screenPosition;
    // A tap that goes down and up between two frames still counts as a press and a release.
    if (isHeld && !reportedHeld) pressedSinceLastFrame = true;
    if (!isHeld && reportedHeld) releasedSinceLastFrame = true;
    reportedHeld = isHeld;
}

void Input::BeginFrame() {
    pressedThisFrame = pressedSinceLastFrame;
    releasedThisFrame = releasedSinceLastFrame;
    backThisFrame = backPressedSinceLastFrame;
    keysThisFrame = keysSinceLastFrame;
    held = reportedHeld || pressedSinceLastFrame;
    pressedSinceLastFrame = false;
    releasedSinceLastFrame = false;
    backPressedSinceLastFrame = false;
    keysSinceLastFrame.reset();
}

} // namespace engine
