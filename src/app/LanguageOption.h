#pragma once

#include "engine/SystemLanguage.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace td {

// --lang chs|cht|en for the commands that play: the language a run starts in, chosen after the
// boot as the settings window would, so it holds on a scratch save and the player's own alike.
void AddLanguageOption(CLI::App& command, std::optional<engine::SystemLanguage>& language);

} // namespace td
