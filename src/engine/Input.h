#pragma once

#include "engine/Key.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"

#include <bitset>

namespace engine {

// The pointer (mouse or first touch), the back key and the few other keys, as the game reads them
// in a frame. The
// front end reports what the device did; each frame's presses and releases are worked out
// when the frame begins, so every reader of one frame sees the same thing.
class Input final : public Singleton<Input> {
public:
    Input();

    // From the front end, at any time between frames.
    void SetPointer(Vector3 screenPosition, bool held);
    void PressBack() { backPressedSinceLastFrame = true; }
    void PressKey(Key key) { keysSinceLastFrame.set(static_cast<std::size_t>(key)); }

    // Called once at the start of every frame.
    void BeginFrame();

    // Screen pixels, origin at the bottom left.
    Vector3 PointerPosition() const { return pointer; }
    bool PointerHeld() const { return held; }
    bool PointerPressedThisFrame() const { return pressedThisFrame; }
    bool PointerReleasedThisFrame() const { return releasedThisFrame; }
    bool BackPressedThisFrame() const { return backThisFrame; }
    bool KeyPressedThisFrame(Key key) const {
        return keysThisFrame.test(static_cast<std::size_t>(key));
    }
    bool AnyKeyPressedThisFrame() const { return keysThisFrame.any(); }

private:
    Vector3 pointer;
    bool reportedHeld = false;
    bool pressedSinceLastFrame = false;
    bool releasedSinceLastFrame = false;
    bool backPressedSinceLastFrame = false;
    std::bitset<kKeyCount> keysSinceLastFrame;

    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool backThisFrame = false;
    std::bitset<kKeyCount> keysThisFrame;
};

} // namespace engine
