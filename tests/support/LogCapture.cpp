#include "support/LogCapture.h"

#include <algorithm>

namespace support {

LogCapture::LogCapture() {
    log.Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
        lines.push_back({message, type});
    });
}

int LogCapture::Count(engine::LogType type) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [type](const Line& line) { return line.type == type; }));
}

} // namespace support
