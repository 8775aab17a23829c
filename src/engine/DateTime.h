#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time to the second, as the player's clock shows it.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime FromWallClock(std::chrono::system_clock::time_point time);
    std::chrono::system_clock::time_point ToWallClock() const;

    // "2026-12-23 05:52:46": the form stored and parsed back by the same build.
    std::string ToText() const;
    // Only that form, zero-padded and with nothing around it, and only a date the calendar has;
    // a stored text is outside input, so anything else is refused rather than guessed at.
    static std::optional<DateTime> Parse(std::string_view text);

    // Whole seconds from `earlier` to this time; negative when `earlier` is later.
    long long SecondsSince(const DateTime& earlier) const;

    bool operator==(const DateTime&) const = default;
};

} // namespace engine
