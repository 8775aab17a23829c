#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace td {

class SaveData;

// `tdgame plan`: the spawn plan the next stage gets, from the save's progress with the values
// given on the command line put over it. It boots the game headless and runs it up to the
// stage's start as `sim --accept-privacy` would, with the same seed, and takes the plan the
// start builds, so every number drawn before it (the boot's, the consent's, the reward's, the
// level's enemy kinds) is drawn as in the run it predicts. For designers tuning the tables and
// for testers; it works on a copy, so the save stays as it was.
class PlanCommand final : public Command {
public:
    explicit PlanCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    int Run(const Context& context) const override;

private:
    // The values given on the command line, over the save's own.
    void PutOver(SaveData& save) const;
    void PrepareSave() const;
    std::vector<int> KindsGiven() const;

    CLI::App* command;
    GameOptions options{GameOptions::DefaultSave::Players, GameOptions::SaveAccess::Copy};
    std::optional<int> level;
    std::optional<int> atkLv;
    std::optional<int> expectHP;
    std::optional<int> moveSpeed;
    std::optional<int> roundInterval;
    std::vector<std::string> kinds;
    bool json = false;
};

} // namespace td
