#pragma once

#include <optional>
#include <string_view>

namespace td {

// The verdict on one request for a rewarded ad, handed to the window that asked: only Sucess
// earns the reward; the others say why not.
enum class Eu_ADResult {
    NoAD = 0,
    NoNet = 1,
    WatchTooMuch = 2,
    Playing = 3,
    Sucess = 4,
    TimeTooShort = 5,
    NoEnterShown = 6,
    Failed = 7,
    Skip = 8,
    CloseWithouResult = 9,
};

inline constexpr int kADResultCount = 10;

std::string_view ADResultName(Eu_ADResult result);
std::optional<Eu_ADResult> ParseADResult(std::string_view name);

} // namespace td
