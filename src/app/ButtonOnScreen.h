#pragma once

#include "engine/Vector3.h"

namespace engine {
class GameObject;
}

namespace td {

// Where on the screen a finger presses a button of the interface: the middle of its rectangle,
// as the interface's camera shows it.
engine::Vector3 ButtonOnScreen(const engine::GameObject& button);

} // namespace td
