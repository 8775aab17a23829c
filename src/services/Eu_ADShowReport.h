#pragma once

#include <string_view>

namespace td {

// What a network tells of one showing of a rewarded ad, as it happens: shown, watched to the end
// (Sucess), failed, skipped, never finished (Overtime, after the play timer), closed. A showing
// can report several of them in turn; Close or a failure ends it.
enum class Eu_ADShowReport {
    Shown = 0,
    Sucess = 1,
    Failed = 2,
    Skip = 3,
    Overtime = 4,
    Close = 5,
};

inline constexpr int kADShowReportCount = 6;

std::string_view ADShowReportName(Eu_ADShowReport report);

} // namespace td
