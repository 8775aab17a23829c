#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

namespace td {

// `tdgame sim`: boots the game headless and runs a number of frames at exactly 1/60 s, then
// prints one summary line. What testers and the benchmarks use to run the real game without
// a window.
class SimCommand final : public Command {
public:
    // A year of play at 60 frames a second; more is surely a typo.
    static constexpr long long kMaxFrames = 60LL * 60 * 60 * 24 * 365;

    explicit SimCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    int Run(const Context& context) const override;

private:
    CLI::App* command;
    GameOptions options;
    long long frames = 0;
    bool acceptPrivacy = false;
};

} // namespace td
