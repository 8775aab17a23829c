#pragma once

#include "app/ButtonTap.h"
#include "engine/Vector3.h"

#include <optional>

namespace engine {
class Engine;
}

namespace td {

// A player new to the game, who does in a lesson what the guide finger shows: holds the screen
// where the hand is drawn for as long as it is drawn pressing, moves with it, and lets go when it
// is drawn lifted, faded or gone. That taps what it taps, drags what it drags and cuts where it
// cuts. It looks only at the picture of the hand, never at what the lesson wants. A dialog that
// explains a skill it reads and closes by its button first, as the hand waits behind it.
class FingerFollower final {
public:
    // Below this size the hand is drawn pressing.
    static constexpr float kPressedScale = 0.95f;
    // A fainter hand is fading out, its gesture done.
    static constexpr float kShownAlpha = 0.5f;

    explicit FingerFollower(engine::Engine& engine);

    void BeforeFrame();

    // Where on the screen the hand is drawn pressing; nothing while it is not.
    static std::optional<engine::Vector3> PressingHand();

private:
    // True while a dialog is being closed: the hand has to wait.
    bool CloseDialog();
    void Lift();

    engine::Engine& engine;
    ButtonTap tap;
    bool holding = false;
};

} // namespace td
