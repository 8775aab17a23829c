#pragma once

#include "engine/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// The player's store on disk: one SQLite file holding one key/value table. Every SetString and
// DeleteKey is on disk when it returns, so a crash or a killed game loses nothing it was told.
// A file that is not a healthy store is never deleted: it is moved aside beside itself with a
// warning in the log, and the game starts from an empty store. Faults after that are logged and
// play goes on. The file, the journals beside it and the folders made for it are the owner's
// alone: they hold the install's identifier.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    // The program's folder of that name in $XDG_DATA_HOME when that names an absolute folder,
    // else in ~/.local/share.
    static std::filesystem::path DefaultFolder(std::string_view programName);

    // The store named FileName inside `folder` (the default folder, or one the player chose).
    static std::unique_ptr<SqlitePreferenceStore> OpenInFolder(const std::filesystem::path& folder);

    // Opens the store in `file`, creating it and its parent folders when missing.
    explicit SqlitePreferenceStore(std::filesystem::path file);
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

private:
    class Connection;

    // The user's data home by the XDG rules, where each program keeps a folder of its own.
    static std::filesystem::path DataHome();

    std::optional<std::string> Find(const std::string& key) const;
    void ReportFailure(const std::string& action) const;

    std::filesystem::path path;
    std::unique_ptr<Connection> connection;
};

} // namespace engine
