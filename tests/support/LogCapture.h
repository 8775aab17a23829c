#pragma once

#include "engine/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

// Every line a test's log carries, kept in order with its type, so a test reads faults instead
// of stderr: that one was reported once, with the right type, or that healthy use logged none.
// It either makes the live log itself, or makes none and hands its listener to whoever does
// (an engine takes one in its setup), so that lines written while that boots are kept too.
class LogCapture final {
public:
    struct Line {
        std::string message;
        engine::LogType type;
    };

    // Asks for a capture that makes no log of its own.
    struct ListenerOnly {};

    LogCapture();
    explicit LogCapture(ListenerOnly);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Keeps each line it hears here; it must not outlive this capture.
    engine::Log::Subscriber Listener();

    const std::vector<Line>& Lines() const { return lines; }
    // The messages of the lines of one type, in order.
    std::vector<std::string> Messages(engine::LogType type) const;
    int Count(engine::LogType type) const;
    // Warnings and worse: what normal use of a healthy part must never produce.
    std::vector<std::string> Faults() const;

    // Forgets the lines so far, for a test that checks one step at a time.
    void Clear() { lines.clear(); }

private:
    template <class Keep> std::vector<std::string> MessagesWhere(Keep keep) const;

    // Declared first so that it outlives the log that writes into it.
    std::vector<Line> lines;
    std::optional<engine::Log> log;
};

} // namespace support
