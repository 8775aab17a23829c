/*
 * Turns a test group into its stored name and back through one table, whose names stand in the
 * enumeration's order: ug_mm_0 is entry 1 in both.
 */
#include "persistence/Eu_TestVer.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_TestVer, kTestVerCount> kTestVerNames({
    "no_welfare",
    "ug_mm_0",
    "ug_mm_1",
    "ug_mm_2",
    "ug_mm_as_fg_0",
    "ug_mm_as_fg_1",
    "ug_mm_as_fg_2",
});

} // namespace

std::string_view TestVerName(Eu_TestVer group) {
    return kTestVerNames.NameOf(group);
}

std::optional<Eu_TestVer> ParseTestVer(std::string_view text) {
    return kTestVerNames.ParseNameOrNumber(text);
}

} // namespace td
