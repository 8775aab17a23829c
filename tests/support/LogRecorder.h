#pragma once

#include "engine/Log.h"

#include <string>
#include <vector>

// Owns the live log for a test and keeps the lines it hears, by type.
class LogRecorder {
public:
    LogRecorder() {
        log.Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back({message, type});
        });
    }

    std::vector<std::string> Lines(engine::LogType type) const {
        std::vector<std::string> matching;
        for (const Line& line : lines) {
            if (line.type == type) matching.push_back(line.message);
        }
        return matching;
    }

    // Warnings and worse: what normal use of a healthy store must never produce.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const Line& line : lines) {
            if (line.type != engine::LogType::Message) faults.push_back(line.message);
        }
        return faults;
    }

private:
    struct Line {
        std::string message;
        engine::LogType type;
    };

    engine::Log log;
    std::vector<Line> lines;
};
