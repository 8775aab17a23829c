#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace td {

// `tdgame codec tofx|fromfx|compress|decompress [TEXT]`: the stored-text codec by hand, for
// reading an entry of a save or an analytics payload. Without TEXT it reads standard input,
// less the one line break a shell adds at its end.
class CodecCommand final : public Command {
public:
    explicit CodecCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    int Run(const Context& context) const override;

private:
    std::string Apply(const std::string& text) const;

    CLI::App* command;
    GameOptions options;
    std::string operation;
    std::optional<std::string> text;
};

} // namespace td
