#pragma once

#include <string>

namespace td {

// One rung of an ad network's ladder as the build's settings name it: the network's id of the
// ad unit and the price it pays, in the network's own price unit.
struct ADUnitSetting {
    std::string id;
    int price = 0;

    bool operator==(const ADUnitSetting&) const = default;
};

} // namespace td
