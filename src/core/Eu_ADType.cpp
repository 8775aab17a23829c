/*
 * Converts ad purposes to and from their reported names through one table, whose entries must keep
 * the enum's order to match its members.
 */
#include "core/Eu_ADType.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_ADType, kADTypeCount> kADTypeNames({
    "Force",
    "AutoShoot",
    "UpgradeLV",
    "MoreMoney",
    "MoreMagicGem",
});

} // namespace

std::string_view ADTypeName(Eu_ADType type) {
    return kADTypeNames.NameOf(type);
}

std::optional<Eu_ADType> ParseADType(std::string_view name) {
    return kADTypeNames.Parse(name);
}

} // namespace td
