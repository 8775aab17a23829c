#pragma once

#include "engine/Vector3.h"

#include <optional>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace td {

// A finger's tap on a button of the interface: down on the middle of it for a frame, up there
// the next, so the tap meets whatever covers the button (an input block, another window) as a
// finger's would, and the button hears a click when nothing does.
class ButtonTap final {
public:
    explicit ButtonTap(engine::Engine& engine);

    // Lifts the finger a tap pressed the frame before: true when it did, and the frame is spent.
    bool LiftIfPressed();
    // Presses `button` where it is drawn; nothing when it is not shown.
    void Press(const engine::GameObject& button);

private:
    engine::Engine& engine;
    std::optional<engine::Vector3> pressedAt;
};

} // namespace td
