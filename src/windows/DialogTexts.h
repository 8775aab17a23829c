#pragma once

#include "localisation/Eu_TextID.h"

#include <string>

namespace td {

// The texts the dialogs look up by key in the language table. Until the table is part of the
// game they answer in Simplified Chinese from here; each becomes one lookup in the table.

// What a gem level makes grow, as the skill cards name it.
std::string GemEffectLabel(Eu_TextID label);

} // namespace td
