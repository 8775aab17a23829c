#pragma once

#include <string_view>

namespace td {

// Where one ad unit stands. Only a Cached unit can be shown: Loaded means the network has
// reported the load but not yet that the video is stored on the device.
enum class Eu_ADItemState {
    None,
    Loading,
    Loaded,
    Cached,
    Playing,
};

inline constexpr int kADItemStateCount = 5;

// The member's name, as the ad log and the marks write it.
std::string_view ADItemStateName(Eu_ADItemState state);

} // namespace td
