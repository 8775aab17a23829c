#pragma once

#include "engine/Log.h"

#include <string>
#include <vector>

namespace support {

// Owns the live log for as long as a test runs and keeps every line it hears, so a test can
// check that a fault was reported (once, with the right type) and nothing reaches stderr.
class LogCapture final {
public:
    struct Line {
        std::string message;
        engine::LogType type;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    int Count(engine::LogType type) const;

private:
    engine::Log log;
    std::vector<Line> lines;
};

} // namespace support
