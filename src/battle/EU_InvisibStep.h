#pragma once

namespace td {

// Where a ninja is on its way to invisibility. A revealed one stays revealed for the rest of
// its life.
enum class EU_InvisibStep { Before = 0, Fade = 1, After = 2, Break = 3 };

} // namespace td
