#pragma once

#include <optional>
#include <string_view>

namespace td {

// The install's test group, stored and reported by member name. Groups 1 to 3 try free first
// offers of upgrades and coins; 4 to 6 add automatic shooting and faster gems to them.
enum class Eu_TestVer {
    no_welfare,
    ug_mm_0,
    ug_mm_1,
    ug_mm_2,
    ug_mm_as_fg_0,
    ug_mm_as_fg_1,
    ug_mm_as_fg_2,
};

inline constexpr int kTestVerCount = 7;

std::string_view TestVerName(Eu_TestVer group);
// A member's exact name, or its number in decimal; a number outside the seven gives nothing.
std::optional<Eu_TestVer> ParseTestVer(std::string_view text);

} // namespace td
