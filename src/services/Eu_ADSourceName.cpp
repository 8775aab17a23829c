/*
 * Gives each network the name that ADSource::ADLog puts before its lines; the table follows the
 * enum's order.
 */
#include "services/Eu_ADSourceName.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_ADSourceName, kADSourceNameCount> kADSourceNames({
    "none",
    "ylh",
    "hw",
    "kuaishou",
});

} // namespace

std::string_view ADSourceName(Eu_ADSourceName name) {
    return kADSourceNames.NameOf(name);
}

} // namespace td
