#pragma once

#include "engine/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// The player's store on disk: one SQLite file holding one key/value table. Every SetString and
// DeleteKey is on disk when it returns, so a crash or a killed game loses nothing it was told.
// A file that is not a healthy store is never deleted: it is moved aside beside itself with a
// warning in the log, and the game starts from an empty store. A file that cannot serve at all
// (no room, no permission, locked by another program) leaves the session with a store in memory.
// Faults are logged and play goes on; FirstFault tells the owner, who decides what the player
// hears. The file, the journals beside it and the folders made for it are the owner's alone.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    // What the store is opened for.
    enum class Purpose {
        // Every value it is told must reach the file: one it may not write is a fault.
        Keeping,
        // Its values are only read (and copied), so a file it may not write is no fault.
        Reading,
    };

    // The program's folder of that name in $XDG_DATA_HOME when that names an absolute folder,
    // else in ~/.local/share.
    static std::filesystem::path DefaultFolder(std::string_view programName);

    // The store named FileName inside `folder` (the default folder, or one the player chose).
    static std::unique_ptr<SqlitePreferenceStore> OpenInFolder(const std::filesystem::path& folder,
                                                               Purpose purpose = Purpose::Keeping);

    // Opens the store in `file`, creating it and its parent folders when missing.
    explicit SqlitePreferenceStore(std::filesystem::path file, Purpose purpose = Purpose::Keeping);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override;
    std::vector<std::string> Keys() const override;
    std::string_view LastFailure() const override { return lastFailure; }
    const Fault* FirstFault() const override { return firstFault ? &*firstFault : nullptr; }

private:
    class Connection;

    // The user's data home by the XDG rules, where each program keeps a folder of its own.
    static std::filesystem::path DataHome();

    std::optional<std::string> Find(const std::string& key) const;
    // Runs a write with `key` (and `value`, when given) bound; why it failed, or nothing.
    std::optional<std::string> Run(sqlite3_stmt* statement, const std::string& key,
                                   const std::string* value) const;
    // Notes why a call failed, logs it, and for a write keeps it as the first fault when none is.
    void ReportFailure(std::string_view action, const std::string& why, bool lostWrite) const;

    std::filesystem::path path;
    std::unique_ptr<Connection> connection;
    // The first fault since opening; mutable because a read may find that a write was lost.
    mutable std::optional<Fault> firstFault;
    // Cleared at every call, so it never holds another call's failure.
    mutable std::string lastFailure;
};

} // namespace engine
