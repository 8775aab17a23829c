#pragma once

#include <CLI/CLI.hpp>

namespace td {

// --offers accept|decline for the commands whose bots play: whether their finger takes every
// offer of a rewarded ad, watching the video the simulated networks then play, or passes each
// one by (the default).
CLI::Option* AddOffersOption(CLI::App& command, bool& takesOffers);

} // namespace td
