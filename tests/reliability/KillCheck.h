#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace reliability {

// What the kill test checks after every kill. The store's file is a healthy SQLite database
// that the game never had to set aside as damaged; the commit log is whole and counts up one by
// one; and every entry holds what its last committed write left in it, or what the one write
// after the log's last record leaves there, since a write lands before its record does. The
// values are read through the game's own save, so a damaged entry shows as a wrong value.
class KillCheck final {
public:
    struct Result {
        // One line per fault, naming the entry, the file or the log line.
        std::vector<std::string> faults;
        long long committed = 0;
    };

    // `executable` is a program beside whose data folder the game's data lies.
    static Result Run(const std::filesystem::path& executable,
                      const std::filesystem::path& saveFolder,
                      const std::filesystem::path& commitLog);

private:
    static void CheckFiles(const std::filesystem::path& saveFolder, Result& result);
    static void CheckIntegrity(const std::filesystem::path& storeFile, Result& result);
    static std::vector<long long> CheckLog(const std::filesystem::path& commitLog, Result& result);
    static void CheckEntries(const std::filesystem::path& executable,
                             const std::filesystem::path& saveFolder, long long last,
                             Result& result);
};

} // namespace reliability
