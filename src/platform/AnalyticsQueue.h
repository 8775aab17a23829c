#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace td {

// The analytics client's lines not yet delivered, oldest first: in "analytics.jsonl" of the
// save's folder, so that they outlive the run as the save does, or in memory alone when the run
// has no folder (a scratch save). Lines are appended at the end and only ever dropped from the
// front, so the lines a delivery took are still the first ones when it is answered, whatever
// was appended meanwhile. The game's frame appends and the client's worker reads and drops, so
// every access takes the one lock.
class AnalyticsQueue final {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsQueue(std::optional<std::filesystem::path> folder);

    // True once `line` (one line, no line feed in it) is appended and flushed.
    bool Append(const std::string& line);
    std::vector<std::string> Pending() const;
    // Drops the first `count` lines, those a delivery took.
    void DropFirst(std::size_t count);

private:
    bool AppendToFile(const std::string& line);
    std::vector<std::string> ReadFile() const;
    void RewriteFile(const std::vector<std::string>& lines);

    mutable std::mutex mutex;
    std::optional<std::filesystem::path> file;
    std::vector<std::string> inMemory;
};

} // namespace td
