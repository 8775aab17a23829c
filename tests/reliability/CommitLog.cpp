/*
 * Keeps write numbers in a text file that outlives a killed process. Opening trims an unfinished
 * last line, reads the remaining numbers to find where to go on, and only then opens the
 * descriptor for appending. A number becomes the last one only after its line is written and
 * synced.
 */
#include "reliability/CommitLog.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace reliability {

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::runtime_error SystemFault(const std::string& what, const std::filesystem::path& file) {
    return std::runtime_error(
        fmt::format("{} {}: {}", what, file.string(),
                    std::error_code(errno, std::generic_category()).message()));
}

} // namespace

CommitLog::CommitLog(std::filesystem::path file)
    : path(std::move(file)) {
    // The cut must come before any append: with "5" left over from a kill, the next record 51
    // would join it as "551" and pass for a whole line.
    CutTornLine(path);
    const std::vector<long long> records = Read(path);
    if (!records.empty()) last = records.back();
    descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw SystemFault("cannot open", path);
}

CommitLog::~CommitLog() {
    if (descriptor >= 0) ::close(descriptor);
}

void CommitLog::Record(long long write) {
    // One write() call a line, so a kill tears at most the line it interrupts.
    const std::string line = fmt::format("{}\n", write);
    if (::write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
        ::fsync(descriptor) != 0) {
        throw SystemFault("cannot record in", path);
    }
    last = write;
}

std::vector<long long> CommitLog::Read(const std::filesystem::path& file) {
    const std::string text = Contents(file);
    std::vector<long long> records;
    std::size_t start = 0;
    // Only text ended by a line break is parsed, so a torn tail is ignored here even when nothing
    // has cut it.
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        long long write = 0;
        const auto [stop, fault] = std::from_chars(text.data() + start, text.data() + end, write);
        // The number must fill the line: "5x" stops early, and an empty line or a value too large
        // for long long sets the error.
        if (fault != std::errc() || stop != text.data() + end) {
            throw std::runtime_error(
                fmt::format("{} line {}: not a write number", file.string(), records.size() + 1));
        }
        records.push_back(write);
    }
    return records;
}

void CommitLog::CutTornLine(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    const std::string text = Contents(file);
    // For "49\n50\n5" the last break is at index 5, so 6 bytes stay and the "5" goes; without any
    // break the file is emptied.
    const std::size_t whole = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    if (whole != text.size()) std::filesystem::resize_file(file, whole);
}

} // namespace reliability
