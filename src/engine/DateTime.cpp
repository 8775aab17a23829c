/*
 * Converts between the system clock, local calendar fields and fixed-width text. Parse checks the
 * text's shape, then reads digits by position, then checks ranges, each step relying on the one
 * before. Differences are taken between wall-clock times, so a daylight-saving change between two
 * dates counts.
 */
#include "engine/DateTime.h"

#include <fmt/format.h>

#include <ctime>

namespace engine {

DateTime DateTime::FromWallClock(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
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
    // Negative makes mktime work out daylight saving itself; the initial zero would claim standard
    // time and could put summer times an hour off.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

namespace {

constexpr std::string_view kForm = "0000-00-00 00:00:00";

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, or the index leaves the table.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The digits of `text` from `at` to `at + count`; the form has been checked already.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Digit for digit and separator for separator the form of kForm, nothing before or after.
bool HasStoredForm(std::string_view text) {
    if (text.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the form accepts any digit; every other character must match exactly.
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
    }
    return true;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasStoredForm(text)) return std::nullopt;
    const DateTime parsed{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                          Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    // The month is checked before DaysInMonth uses it. Digits cannot give negatives, so the time
    // needs upper bounds only. Second 60 passes as a leap second, which mktime carries into the
    // next minute.
    const bool inRange = parsed.year >= 1 && parsed.month >= 1 && parsed.month <= 12 &&
                         parsed.day >= 1 && parsed.day <= DaysInMonth(parsed.year, parsed.month) &&
                         parsed.hour <= 23 && parsed.minute <= 59 && parsed.second <= 60;
    if (!inRange) return std::nullopt;
    return parsed;
}

long long DateTime::SecondsSince(const DateTime& earlier) const {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    return duration_cast<seconds>(ToWallClock() - earlier.ToWallClock()).count();
}

} // namespace engine
