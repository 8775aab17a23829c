#include "app/GameOptions.h"

#include "engine/HeadlessApplication.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"

namespace td {

void GameOptions::AddTo(CLI::App& command) {
    AddDataTo(command);
    const char* saveHelp = defaultSave == DefaultSave::Scratch
                               ? "Folder of the save to play on (default: a scratch save in memory)"
                               : "Folder of the save (default: the player's own save)";
    command.add_option("--save-dir", saveFolder, saveHelp);
    command.add_option("--seed", seed, "Seed of the random source, for a repeatable run");
}

void GameOptions::AddDataTo(CLI::App& command) {
    command.add_option("--data", dataFolder,
                       "Folder of the game's data (default: beside the program)");
}

std::filesystem::path GameOptions::DataFolder(const std::filesystem::path& executable) const {
    return engine::Resources::LocateDataFolder(dataFolder, executable);
}

engine::Engine::Setup GameOptions::HeadlessSetup(const std::filesystem::path& executable) const {
    return HeadlessSetup(executable, defaultSave);
}

engine::Engine::Setup GameOptions::HeadlessSetup(const std::filesystem::path& executable,
                                                 DefaultSave whenNoSaveDir) const {
    engine::Engine::Setup setup;
    setup.clock = engine::Clock::Kind::Simulated;
    setup.seed = seed.value_or(engine::Random::FreshSeed());
    setup.dataFolder = DataFolder(executable);
    setup.application = std::make_unique<engine::HeadlessApplication>();
    setup.store = OpenStore(whenNoSaveDir);
    return setup;
}

std::unique_ptr<engine::PreferenceStore> GameOptions::OpenStore(DefaultSave whenNoSaveDir) const {
    std::optional<std::filesystem::path> folder = saveFolder;
    if (!folder && whenNoSaveDir == DefaultSave::Players) {
        folder = engine::SqlitePreferenceStore::DefaultFolder();
    }
    if (!folder) return std::make_unique<engine::MemoryPreferenceStore>();
    if (access == SaveAccess::ReadWrite)
        return engine::SqlitePreferenceStore::OpenInFolder(*folder);
    if (!std::filesystem::exists(*folder / engine::SqlitePreferenceStore::FileName)) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    return std::make_unique<engine::MemoryPreferenceStore>(
        *engine::SqlitePreferenceStore::OpenInFolder(*folder));
}

} // namespace td
