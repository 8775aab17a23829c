/*
 * Converts ad outcomes to and from the names kept in records. The texts repeat the members'
 * spelling exactly, and changing one would stop names already recorded from parsing.
 */
#include "core/Eu_PlayADState.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_PlayADState, kPlayADStateCount> kPlayADStateNames({
    "Sucess",
    "Failed",
    "Failed_TimeTooShort",
    "Failed_NoEnterShowing",
    "Skip",
    "CloseWithouResult",
});

} // namespace

std::string_view PlayADStateName(Eu_PlayADState state) {
    return kPlayADStateNames.NameOf(state);
}

std::optional<Eu_PlayADState> ParsePlayADState(std::string_view name) {
    return kPlayADStateNames.Parse(name);
}

} // namespace td
