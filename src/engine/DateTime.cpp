#include "engine/DateTime.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

namespace engine {

DateTime DateTime::FromWallClock(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::chrono::system_clock::time_point DateTime::ToWallClock() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string copy(text);
    DateTime parsed;
    int consumed = 0;
    const int fields =
        std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d%n", &parsed.year, &parsed.month, &parsed.day,
                    &parsed.hour, &parsed.minute, &parsed.second, &consumed);
    if (fields != 6 || consumed != static_cast<int>(copy.size())) return std::nullopt;
    const bool inRange = parsed.year >= 1 && parsed.month >= 1 && parsed.month <= 12 &&
                         parsed.day >= 1 && parsed.day <= 31 && parsed.hour >= 0 &&
                         parsed.hour <= 23 && parsed.minute >= 0 && parsed.minute <= 59 &&
                         parsed.second >= 0 && parsed.second <= 60;
    if (!inRange) return std::nullopt;
    return parsed;
}

long long DateTime::SecondsSince(const DateTime& earlier) const {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    return duration_cast<seconds>(ToWallClock() - earlier.ToWallClock()).count();
}

} // namespace engine
