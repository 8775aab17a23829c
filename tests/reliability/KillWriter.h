#pragma once

#include <optional>

namespace td {
class SaveData;
}

namespace reliability {

class CommitLog;

// The writer the kill test kills: the sequence's writes one after another, from the one after
// the log's last record, each recorded in the log once the save has taken it and reads it back.
class KillWriter final {
public:
    // Writes `count` writes, or until the process is killed when no count is given. Throws when
    // the save reads back anything but what it was just told.
    static void Run(td::SaveData& save, CommitLog& log, std::optional<long long> count);
};

} // namespace reliability
