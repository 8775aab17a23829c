#pragma once

#include "localisation/Eu_TextID.h"

#include <string>
#include <string_view>

namespace td {

// The texts the dialogs look up by key in the language table. Until the table is part of the
// game they answer in Simplified Chinese from here; each becomes one lookup in the table.

// The enemy book's line for a kind, by the kind's `ui_des` row of the enemy table; empty for a
// key the game has no text for.
std::string EnemyDescription(std::string_view key);

// What a gem level makes grow, as the skill cards name it.
std::string GemEffectLabel(Eu_TextID label);

} // namespace td
