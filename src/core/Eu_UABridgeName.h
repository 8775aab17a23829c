#pragma once

#include <optional>
#include <string_view>

namespace td {

// The outside SDKs' plug-ins the bridge can address. The member's name is the plug-in's name in
// its class name and in every message it sends, so the names never change.
enum class Eu_UABridgeName {
    none,
    misdk,
    ysdk,
    porin,
    ylh,
    glim,
    kuaishou,
    hw,
};

inline constexpr int kUABridgeNameCount = 8;

std::string_view UABridgeName(Eu_UABridgeName name);
std::optional<Eu_UABridgeName> ParseUABridgeName(std::string_view name);

} // namespace td
