#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace td {

// The device's runtime permissions. A desktop grants a program everything it may do, so a
// request is only written down and answered by nobody: the game never waits for an answer.
class RuntimePermissions final {
public:
    void Request(std::vector<std::string> permissions);

    // Every request so far, each with its permissions in the order asked.
    const std::vector<std::vector<std::string>>& Requests() const { return requests; }

private:
    std::vector<std::vector<std::string>> requests;
};

} // namespace td
