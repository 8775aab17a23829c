/*
 * Converts plug-in members to and from the names used in bridge messages; "none" is an entry like
 * the others, so it has a name and parses too.
 */
#include "core/Eu_UABridgeName.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_UABridgeName, kUABridgeNameCount> kUABridgeNames({
    "none",
    "misdk",
    "ysdk",
    "porin",
    "ylh",
    "glim",
    "kuaishou",
    "hw",
});

} // namespace

std::string_view UABridgeName(Eu_UABridgeName name) {
    return kUABridgeNames.NameOf(name);
}

std::optional<Eu_UABridgeName> ParseUABridgeName(std::string_view name) {
    return kUABridgeNames.Parse(name);
}

} // namespace td
