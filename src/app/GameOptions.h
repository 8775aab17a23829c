#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace td {

// The options every command that runs the game shares: where the data and the save are, and
// the seed of the random source.
class GameOptions final {
public:
    // Which save a command opens when --save-dir names none.
    enum class DefaultSave {
        // An empty store in memory, so that trying things out never touches the player's save.
        Scratch,
        // The player's own save, in its usual place.
        Players,
    };

    // Whether the run may change the save it opens.
    enum class SaveAccess {
        ReadWrite,
        // The run works on a copy in memory; a save that does not exist yet is not made.
        Copy,
    };

    // What a run does with a save on disk that cannot keep what it is told.
    enum class SaveFault {
        // Refuses to start, naming the file and why: a run of the command line, whose progress
        // nobody would know was lost.
        Refuse,
        // Plays on a save in memory, and the game tells the player: a game in its window.
        Tell,
    };

    explicit GameOptions(DefaultSave whenNoSaveDir = DefaultSave::Scratch,
                         SaveAccess saveAccess = SaveAccess::ReadWrite)
        : defaultSave(whenNoSaveDir)
        , access(saveAccess) {}

    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::uint64_t> seed;
    // Changes to what the simulated ad networks answer, checked as the option is read.
    std::string ads;
    // Changes to how the publisher's login answers, checked as the option is read.
    std::string login;

    // --data, --save-dir and --seed.
    void AddTo(CLI::App& command);
    // --ads, for a command that plays the game.
    void AddAdsTo(CLI::App& command);
    // --login, for a command that plays the game.
    void AddLoginTo(CLI::App& command);
    // --data alone, for a command that needs the game's settings but plays nothing.
    void AddDataTo(CLI::App& command);
    // --save-dir alone, for a command that reads what the game keeps beside its save.
    CLI::Option* AddSaveFolderTo(CLI::App& command);

    // The engine setup for a headless run; throws CannotStart for a save that cannot serve.
    engine::Engine::Setup HeadlessSetup(const std::filesystem::path& executable) const;
    // The same for a command whose runs do not all open the same save when --save-dir is left
    // out, or do not all refuse a save that cannot serve.
    engine::Engine::Setup HeadlessSetup(const std::filesystem::path& executable,
                                        DefaultSave whenNoSaveDir,
                                        SaveFault onFault = SaveFault::Refuse) const;
    std::filesystem::path DataFolder(const std::filesystem::path& executable) const;
    // The folder --save-dir names, or the one the player's own save is kept in.
    std::filesystem::path SaveFolderOrPlayers() const;

    // The folder the run writes its save in: --save-dir, or the player's own folder when that
    // is the default; none for a scratch save in memory or a run on a copy.
    std::optional<std::filesystem::path> WrittenSaveFolder(DefaultSave whenNoSaveDir) const;
    // The device services a run hands the game: analytics queued in the folder the run writes
    // its save in, or in memory when it writes none.
    Platform::Setup PlatformSetup() const { return PlatformSetup(defaultSave); }
    Platform::Setup PlatformSetup(DefaultSave whenNoSaveDir) const;

    // Throws CannotStart for a --save-dir that names no folder the run can use. Opening the
    // store checks it too; a command calls it first when it has more to set up before.
    void CheckSaveFolder() const;

private:
    std::optional<std::filesystem::path> SaveFolder(DefaultSave whenNoSaveDir) const;
    std::unique_ptr<engine::PreferenceStore> OpenStore(DefaultSave whenNoSaveDir,
                                                       SaveFault onFault) const;

    DefaultSave defaultSave;
    SaveAccess access;
};

} // namespace td
