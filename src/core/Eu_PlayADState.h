#pragma once

#include <optional>
#include <string_view>

namespace td {

// How one attempt at a rewarded ad turned out, as the records of play keep it.
enum class Eu_PlayADState {
    Sucess,
    Failed,
    Failed_TimeTooShort,
    Failed_NoEnterShowing,
    Skip,
    CloseWithouResult,
};

inline constexpr int kPlayADStateCount = 6;

std::string_view PlayADStateName(Eu_PlayADState state);
std::optional<Eu_PlayADState> ParsePlayADState(std::string_view name);

} // namespace td
