#pragma once

#include "localisation/Eu_TextID.h"

#include <optional>
#include <string>

namespace td {

// What a gem level adds to a skill, for display: the name of what grows (a text of the
// language table) and by how much, as rich text. Both empty where the level adds nothing that
// is shown.
struct GemLevelEffect {
    std::optional<Eu_TextID> label;
    std::string value;
};

} // namespace td
