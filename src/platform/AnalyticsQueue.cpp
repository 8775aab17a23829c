#include "platform/AnalyticsQueue.h"

#include "engine/PrivateFiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace td {

// The lines hold the install's identifier, as the save does, so they are the owner's alone like
// the save; a queue left by a build that made them readable by all is narrowed.
AnalyticsQueue::AnalyticsQueue(std::optional<std::filesystem::path> folder) {
    if (!folder) return;
    file = *folder / kFileName;
    engine::PrivateFiles::Narrow(*file);
}

bool AnalyticsQueue::Append(const std::string& line) {
    const std::lock_guard lock(mutex);
    if (file) return AppendToFile(line);
    inMemory.push_back(line);
    return true;
}

std::vector<std::string> AnalyticsQueue::Pending() const {
    const std::lock_guard lock(mutex);
    return file ? ReadFile() : inMemory;
}

void AnalyticsQueue::DropFirst(std::size_t count) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> lines = file ? ReadFile() : std::move(inMemory);
    lines.erase(lines.begin(),
                lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
    if (file) {
        RewriteFile(lines);
    } else {
        inMemory = std::move(lines);
    }
}

bool AnalyticsQueue::AppendToFile(const std::string& line) {
    std::error_code noFile;
    const std::uintmax_t size = std::filesystem::file_size(*file, noFile);
    const std::uintmax_t sizeBefore = noFile ? 0 : size;
    if (noFile) engine::PrivateFiles::CreateFile(*file);
    std::ofstream out(*file, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (out.good()) return true;
    // A disk that filled up halfway through leaves part of a line, which the next line would run
    // on from: cut it off, so the caller's retry is the only copy.
    out.close();
    std::error_code ignored;
    std::filesystem::resize_file(*file, sizeBefore, ignored);
    return false;
}

std::vector<std::string> AnalyticsQueue::ReadFile() const {
    std::vector<std::string> lines;
    std::ifstream in(*file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Written beside and renamed over, so that a run stopped halfway keeps either the old lines or
// the new ones, never a torn file; a rewrite that fails keeps the old lines, which are then only
// delivered twice.
void AnalyticsQueue::RewriteFile(const std::vector<std::string>& lines) {
    std::filesystem::path rewritten = *file;
    rewritten += ".new";
    // It takes the queue's place, and its mode with it.
    engine::PrivateFiles::Narrow(rewritten);
    engine::PrivateFiles::CreateFile(rewritten);
    {
        std::ofstream out(rewritten, std::ios::trunc | std::ios::binary);
        for (const std::string& line : lines) out << line << '\n';
        out.flush();
        if (!out.good()) return;
    }
    std::error_code ignored;
    std::filesystem::rename(rewritten, *file, ignored);
}

} // namespace td
