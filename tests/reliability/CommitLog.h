#pragma once

#include <filesystem>
#include <vector>

namespace reliability {

// The kill test writer's record of the writes the save has confirmed: one number a line, each
// line on disk before the next write starts, so that a line in the log is a promise the save
// must keep. A kill can tear the last line; a torn line promises nothing, and opening the log
// cuts it off so that the next writer's records follow the last whole one.
class CommitLog final {
public:
    // Opens `file` for appending, making it when missing.
    explicit CommitLog(std::filesystem::path file);
    ~CommitLog();
    CommitLog(const CommitLog&) = delete;
    CommitLog& operator=(const CommitLog&) = delete;

    // The last write recorded, 0 when none is.
    long long Last() const { return last; }
    // Appends `write` and syncs the log; throws when the log cannot keep it.
    void Record(long long write);

    // Every whole record of `file` in order, none when there is no file. Throws, naming the
    // line, when a whole line is not a number: the log itself is then damaged.
    static std::vector<long long> Read(const std::filesystem::path& file);

private:
    static void CutTornLine(const std::filesystem::path& file);

    std::filesystem::path path;
    int descriptor = -1;
    long long last = 0;
};

} // namespace reliability
