#pragma once

#include <string_view>

namespace td {

// The ad networks. The member's name starts each of a network's lines in the ad log and names
// the network in the analytics records of a showing.
enum class Eu_ADSourceName {
    none,
    ylh,
    hw,
    kuaishou,
};

inline constexpr int kADSourceNameCount = 4;

std::string_view ADSourceName(Eu_ADSourceName name);

} // namespace td
