#pragma once

#include <string>

namespace td {

// One row of the sound volume table: how loud one clip plays, before the sound player raises it
// for requests that came together.
struct SFXCFG_Data {
    // The clip's full name, variant suffix included ("ArrowHit-2").
    std::string SFXName;
    float Volume = 1;
};

} // namespace td
