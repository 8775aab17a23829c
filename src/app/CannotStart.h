#pragma once

#include <stdexcept>
#include <string>

namespace td {

// Something outside the game that a command needs and cannot use: a save folder that does not
// exist or cannot be written, a save that cannot keep what the run tells it (also when that
// shows only during the run). The command line prints it as one line and exits 1, as for data
// that cannot load.
class CannotStart final : public std::runtime_error {
public:
    explicit CannotStart(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace td
