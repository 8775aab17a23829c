/*
 * Gathers log lines through a listener that appends to one list, and answers each query by
 * filtering that list by type.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace support {

LogCapture::LogCapture() {
    log.emplace(Listener());
}

// Leaves `log` empty, so nothing is kept until the caller gives Listener() to a log.
LogCapture::LogCapture(ListenerOnly) {}

engine::Log::Subscriber LogCapture::Listener() {
    // Holds `this`, so a copied capture would stay empty while the listener went on filling the
    // original.
    return [this](const std::string& message, const std::string&, engine::LogType type) {
        lines.push_back({message, type});
    };
}

template <class Keep> std::vector<std::string> LogCapture::MessagesWhere(Keep keep) const {
    std::vector<std::string> messages;
    for (const Line& line : lines) {
        if (keep(line.type)) messages.push_back(line.message);
    }
    return messages;
}

std::vector<std::string> LogCapture::Messages(engine::LogType type) const {
    return MessagesWhere([type](engine::LogType lineType) { return lineType == type; });
}

int LogCapture::Count(engine::LogType type) const {
    return static_cast<int>(std::ranges::count(lines, type, &Line::type));
}

std::vector<std::string> LogCapture::Faults() const {
    return MessagesWhere([](engine::LogType type) { return type != engine::LogType::Message; });
}

} // namespace support
