#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"
#include "app/RunMeasures.h"
#include "app/SavePreparation.h"
#include "app/StageLoop.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace td {

// `tdgame sim`: boots the game headless and runs it at exactly 1/60 s a frame, for a number of
// frames (one summary line) or of stages played one after another (a line per stage and a
// summary). What testers and the benchmarks use to run the real game without a window.
class SimCommand final : public Command {
public:
    // A year of play at 60 frames a second; more is surely a typo.
    static constexpr long long kMaxFrames = 60LL * 60 * 60 * 24 * 365;
    static constexpr int kMaxStages = 100000;

    explicit SimCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    int Run(const Context& context) const override;

private:
    void AddUpgradesOption(CLI::Option& stageCount);
    // The same run once per seed of --seeds, or once as the options say; each run's measures
    // kept when a balance summary is wanted.
    bool PlayRuns(const Context& context, std::vector<RunMeasures>& measures) const;
    bool PlayRun(const Context& context, const GameOptions& run, RunMeasures* measures) const;
    // What a balance report and summary show; nothing unless asked for.
    void ReportBalance(const std::vector<RunMeasures>& measures, std::ostream& out) const;
    // The options given, written back out as a command line.
    std::string GivenLine() const;

    CLI::App* command;
    GameOptions options;
    std::optional<long long> frames;
    std::optional<int> stages;
    StageLoop::Player bot = StageLoop::Player::Person;
    int speed = 1;
    bool takesOffers = false;
    bool buysUpgrades = true;
    bool json = false;
    bool plans = false;
    bool vitals = false;
    SavePreparation save;
    // The balance side: a report page, and the runs it compares.
    std::optional<std::filesystem::path> reportFile;
    std::vector<std::uint64_t> seeds;
};

} // namespace td
