#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace td {

// `tdgame analytics decode [FILE]`: the records inside analytics payloads, for testers and for
// whoever reads what the game reported. FILE holds payloads one a line, or is the analytics
// client's log of events; by default it is the log beside the player's own save. Each record
// is printed as one line of tab-separated fields. A line that does not decode is reported on
// standard error with its number, and the lines after it are still read: one damaged payload
// must not hide the rest of a log.
class AnalyticsCommand final : public Command {
public:
    explicit AnalyticsCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    // 0 when every line was read; 2 when a line did not decode or the file cannot be read; 1,
    // as for every command, for a --save-dir that is no folder.
    int Run(const Context& context) const override;

private:
    std::filesystem::path FileToRead() const;

    CLI::App* command;
    GameOptions options{GameOptions::DefaultSave::Players, GameOptions::SaveAccess::Copy};
    std::optional<std::string> file;
};

} // namespace td
