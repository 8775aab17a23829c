#pragma once

namespace td {

// Where a window is in its life: hidden, shown (and opening), or closing with its animation.
enum class UIState { Hide = 0, Showing = 1, Hiding = 2 };

// The layer node a window is placed on; later layers are drawn over earlier ones.
enum class Eu_UILayer { Normal = 0, Pop = 1, Tips = 2 };

} // namespace td
