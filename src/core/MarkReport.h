#pragma once

#include <string_view>

namespace td {

// The diagnostic marks of faults the game survives (a duplicate registration, a window called
// in the wrong state, ...). They belong to analytics; until analytics has started, which is
// not before the player's privacy consent, they are written to the log only. Each distinct
// text is sent once per run.
class MarkReport final {
public:
    static void Send(std::string_view text);
};

} // namespace td
