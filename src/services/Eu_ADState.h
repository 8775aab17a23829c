#pragma once

namespace td {

// Whether a rewarded ad can be offered now: the ad interface answers HaveAD when any network has
// a video stored on the device, NoAD otherwise.
enum class Eu_ADState {
    NoNet = 0,
    NoAD = 1,
    HaveAD = 2,
    Watched = 3,
};

} // namespace td
