#pragma once

#include "battle/SFXCFG_Data.h"

#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace td {

// The designer's volume table, "SFXCFG": a row per clip that should not play at full volume.
// A clip without a row plays at 1. Read once, when the sound player is made; a table that
// cannot be read stops start-up naming the file and the row.
class SFXCFG final {
public:
    static constexpr const char* kFile = "SFXCFG";

    // Throws engine::DataError for a missing or malformed file, a row without a clip name, a
    // negative volume or a clip named twice.
    static SFXCFG Load(const engine::Resources& resources);

    std::vector<SFXCFG_Data> DataList;

    // The volume of the clip of that full name; 1 when no row names it.
    float VolumeOf(std::string_view clipName) const;
};

} // namespace td
