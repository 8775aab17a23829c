#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace td {

class SaveData;

// The records not yet handed over, joined by ";" and kept in the save after every change, so
// that records made without a network (or before the service has started) survive a restart
// and go out later as one batch. Left alone on a device that never gets online it would grow
// without end, and the whole of it is written again with every record: past its bound the
// oldest records give way, and the log hears once a run how many went.
class AnalysisBacklog final {
public:
    static constexpr std::size_t kMaxRecords = 1000;
    static constexpr char kSeparator = ';';

    // Takes up what the last run left in the save.
    explicit AnalysisBacklog(SaveData& save);

    bool IsEmpty() const { return text.empty(); }
    const std::string& Text() const { return text; }

    // Adds a record in memory only; Store keeps it.
    void Append(std::string_view record);
    void Store();
    // Everything was handed over: nothing is left to keep.
    void Clear();

private:
    void DropOldest();

    SaveData& save;
    std::string text;
    bool hasReportedDrop = false;
};

} // namespace td
