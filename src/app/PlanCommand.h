#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace td {

class SaveData;

// `tdgame plan`: the spawn plan the next stage would get, built the way a stage start builds
// it, from the save's progress with the values given on the command line put over it. For
// designers tuning the tables and for testers; it works on a copy, so the save stays as it was.
class PlanCommand final : public Command {
public:
    explicit PlanCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    int Run(const Context& context) const override;

private:
    void PutOver(SaveData& save) const;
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
