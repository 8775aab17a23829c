#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"
#include "persistence/Eu_FX.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace td {

class SaveData;

// `tdgame save list|get KEY|set KEY VALUE|delete-all`: the player's save as the game sees it,
// decoded, for testers and support. It opens the save the way the boot does and reads and
// writes it only through the save store, so what it shows and does is what the game would.
class SaveCommand final : public Command {
public:
    explicit SaveCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    int Run(const Context& context) const override;

private:
    CLI::App* AddAction(const char* name, const char* description);
    // The key of get and set; nothing for the actions without one.
    std::optional<Eu_FX> KeyGiven() const;
    // What set stores for its value; refuses a value the key cannot hold.
    std::string StoredValue(Eu_FX key) const;
    void List(SaveData& save, std::ostream& out) const;

    CLI::App* command;
    CLI::App* list = nullptr;
    CLI::App* get = nullptr;
    CLI::App* set = nullptr;
    CLI::App* deleteAll = nullptr;
    GameOptions options{GameOptions::DefaultSave::Players};
    std::string key;
    std::string value;
};

} // namespace td
