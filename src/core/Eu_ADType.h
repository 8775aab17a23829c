#pragma once

#include <optional>
#include <string_view>

namespace td {

// What a rewarded ad is watched for. Written by member name wherever it is reported.
enum class Eu_ADType {
    Force,
    AutoShoot,
    UpgradeLV,
    MoreMoney,
    MoreMagicGem,
};

inline constexpr int kADTypeCount = 5;

std::string_view ADTypeName(Eu_ADType type);
std::optional<Eu_ADType> ParseADType(std::string_view name);

} // namespace td
