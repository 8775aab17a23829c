#pragma once

#include "engine/SystemLanguage.h"

#include <optional>

namespace td {

// What a command that plays puts into the save once the game has booted, before its first frame:
// the consent a player who agreed would have stored, a stage level to try, and the language. The
// one place for it, so that sim, play and plan prepare a save alike, and a run of each draws the
// same numbers.
struct SavePreparation {
    bool acceptPrivacy = false;
    std::optional<int> level;
    std::optional<engine::SystemLanguage> language;

    void Apply() const;
};

} // namespace td
