/*
 * Turns the options that commands share into what an engine and a platform start with. The Add
 * functions bind fields to a command line, so the other members reflect the player's choice only
 * after parsing. SaveFolder settles which folder is meant, and OpenStore and WrittenSaveFolder
 * both build on it; the store and the analytics client therefore agree on the folder as long as
 * both setups are given the same default.
 */
#include "app/GameOptions.h"

#include "app/CannotStart.h"
#include "app/SaveKept.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "game/GameFacts.h"
#include "platform/QueuedAnalyticsClient.h"

#include <fmt/format.h>

#include <unistd.h>

namespace td {

void GameOptions::AddTo(CLI::App& command) {
    AddDataTo(command);
    AddSaveFolderTo(command);
    command.add_option("--seed", seed, "Seed of the random source, for a repeatable run");
}

void GameOptions::AddAdsTo(CLI::App& command) {
    command
        .add_option("--ads", ads,
                    "Change what the simulated ad networks answer: [network.]key=value items "
                    "joined by ',' (a key without ylh. or kuaishou. sets both), with the keys of "
                    "data/adnetworks.json, e.g. ylh.init=fail,kuaishou.show=hang,fill=0.5")
        ->check(CLI::Validator(
            [](const std::string& changes) {
                // Tried on a throwaway object just to find mistakes while parsing: CLI11 takes an
                // empty string as valid and any other text as the error. The changes stay as text
                // in ads and reach the platform through PlatformSetup.
                return AdNetworkScripts().Apply(changes).value_or(std::string());
            },
            "[NETWORK.]KEY=VALUE,..."));
}

void GameOptions::AddLoginTo(CLI::App& command) {
    command
        .add_option("--login", login,
                    "Change how the publisher's login answers: key=value items joined by ',', "
                    "with the keys delay (seconds), fail (a failure code), failTimes (starts "
                    "refused before one lets the player in) and message, e.g. "
                    "fail=1001,failTimes=1")
        ->check(CLI::Validator(
            [](const std::string& changes) {
                // The same trial as for the ads: the object is dropped, and the platform gets the
                // text kept in login.
                return PublisherLoginScript().Apply(changes).value_or(std::string());
            },
            "KEY=VALUE,..."));
}

void GameOptions::AddDataTo(CLI::App& command) {
    command.add_option("--data", dataFolder,
                       "Folder of the game's data (default: beside the program)");
}

// The help text is picked when the option is added, so defaultSave has to be set before that.
CLI::Option* GameOptions::AddSaveFolderTo(CLI::App& command) {
    const char* saveHelp = defaultSave == DefaultSave::Scratch
                               ? "Folder of the save to play on (default: a scratch save in memory)"
                               : "Folder of the save (default: the player's own save)";
    return command.add_option("--save-dir", saveFolder, saveHelp);
}

std::filesystem::path GameOptions::DataFolder(const std::filesystem::path& executable) const {
    return engine::Resources::LocateDataFolder(dataFolder, executable, GameFacts::Product().name);
}

std::filesystem::path GameOptions::SaveFolderOrPlayers() const {
    // With Players, SaveFolder does not get as far as its empty return, so there is a folder to
    // dereference.
    return *SaveFolder(DefaultSave::Players);
}

engine::Engine::Setup GameOptions::HeadlessSetup(const std::filesystem::path& executable) const {
    return HeadlessSetup(executable, defaultSave);
}

engine::Engine::Setup GameOptions::HeadlessSetup(const std::filesystem::path& executable,
                                                 DefaultSave whenNoSaveDir,
                                                 SaveFault onFault) const {
    engine::Engine::Setup setup;
    setup.clock = engine::Clock::Kind::Simulated;
    // A seed of 0 on the command line counts as given; only a missing one is drawn fresh.
    setup.seed = seed.value_or(engine::Random::FreshSeed());
    setup.dataFolder = DataFolder(executable);
    setup.store = OpenStore(whenNoSaveDir, onFault);
    return setup;
}

void GameOptions::CheckSaveFolder() const {
    // Only a folder given with --save-dir is checked here, not the default one.
    if (!saveFolder) return;
    const std::filesystem::path& folder = *saveFolder;
    // A typo must not look like a save that was lost: only an existing folder is taken, and an
    // empty one is a new save.
    if (!std::filesystem::exists(folder)) {
        throw CannotStart(fmt::format(
            "--save-dir {}: no such folder (make an empty one for a new save)", folder.string()));
    }
    if (!std::filesystem::is_directory(folder)) {
        throw CannotStart(fmt::format("--save-dir {}: not a folder", folder.string()));
    }
    // A copy in memory never writes, so a folder it may only read is enough.
    if (access == SaveAccess::ReadWrite && ::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw CannotStart(fmt::format("--save-dir {}: cannot be written", folder.string()));
    }
}

std::optional<std::filesystem::path>
GameOptions::WrittenSaveFolder(DefaultSave whenNoSaveDir) const {
    // A run on a copy must leave the save's folder alone, so no folder is named even when
    // --save-dir was given.
    if (access == SaveAccess::Copy) return std::nullopt;
    return SaveFolder(whenNoSaveDir);
}

Platform::Setup GameOptions::PlatformSetup(DefaultSave whenNoSaveDir) const {
    Platform::Setup platform;
    platform.adChanges = ads;
    platform.loginChanges = login;
    platform.analyticsClient =
        std::make_unique<QueuedAnalyticsClient>(WrittenSaveFolder(whenNoSaveDir));
    return platform;
}

std::optional<std::filesystem::path> GameOptions::SaveFolder(DefaultSave whenNoSaveDir) const {
    if (saveFolder) return saveFolder;
    if (whenNoSaveDir == DefaultSave::Players) {
        return engine::SqlitePreferenceStore::DefaultFolder(GameFacts::Product().name);
    }
    return std::nullopt;
}

// Without a folder the store is an empty one in memory. ReadWrite opens the save itself, directly
// or through SaveKept as onFault says. Copy loads the save into memory, where later changes stay;
// if the folder holds no save file yet, it starts empty and no database is opened.
std::unique_ptr<engine::PreferenceStore> GameOptions::OpenStore(DefaultSave whenNoSaveDir,
                                                                SaveFault onFault) const {
    using Purpose = engine::SqlitePreferenceStore::Purpose;
    CheckSaveFolder();
    const std::optional<std::filesystem::path> folder = SaveFolder(whenNoSaveDir);
    if (!folder) return std::make_unique<engine::MemoryPreferenceStore>();
    if (access == SaveAccess::ReadWrite) {
        if (onFault == SaveFault::Tell) return engine::SqlitePreferenceStore::OpenInFolder(*folder);
        return SaveKept::Open(*folder, Purpose::Keeping);
    }
    if (!std::filesystem::exists(*folder / engine::SqlitePreferenceStore::FileName)) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    // A copy of a save that could not be read would be a copy of nothing.
    return std::make_unique<engine::MemoryPreferenceStore>(
        *SaveKept::Open(*folder, Purpose::Reading));
}

} // namespace td
