#pragma once

#include <string>
#include <vector>

namespace support {

// What happened during a test, in order, as short lines such as "enemy.Update" or
// "spawn.resumed". Tests compare the whole list, so a hook that runs twice, too early or out
// of turn shows up as a plain difference between two lists of words.
class Journal final {
public:
    void Add(std::string line) { lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines; }

    // The lines noted so far; the journal starts afresh, so a test can check one frame at a time.
    std::vector<std::string> Take();

    // How many lines are exactly `line`.
    int Count(const std::string& line) const;

private:
    std::vector<std::string> lines;
};

} // namespace support
