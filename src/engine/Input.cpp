#include "engine/Input.h"

namespace engine {

namespace {
Input* instance = nullptr;
}

Input::Input() {
    instance = this;
}

Input::~Input() {
    if (instance == this) instance = nullptr;
}

Input* Input::Instance() {
    return instance;
}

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
    held = reportedHeld || pressedSinceLastFrame;
    pressedSinceLastFrame = false;
    releasedSinceLastFrame = false;
    backPressedSinceLastFrame = false;
}

} // namespace engine
