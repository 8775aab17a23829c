/*
 * Gives each unit state its name; the table follows the enum's order, so a new member needs its
 * name in the same place.
 */
#include "services/Eu_ADItemState.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_ADItemState, kADItemStateCount> kADItemStateNames({
    "None",
    "Loading",
    "Loaded",
    "Cached",
    "Playing",
});

} // namespace

std::string_view ADItemStateName(Eu_ADItemState state) {
    return kADItemStateNames.NameOf(state);
}

} // namespace td
