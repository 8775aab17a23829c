/*
 * Converts enemy kinds to and from text by position in one table. The trailing 1 is the number of
 * the first name, because the kinds count from slm = 1.
 */
#include "core/Eu_EnemyType.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_EnemyType, kEnemyTypeCount> kEnemyTypeNames(
    {
        "slm",
        "tree",
        "wolf",
        "dragon",
        "stone",
        "lancer",
        "boom",
        "split",
        "ninja",
        "arrow",
    },
    1);

} // namespace

std::string_view EnemyTypeName(Eu_EnemyType kind) {
    return kEnemyTypeNames.NameOf(kind);
}

std::optional<Eu_EnemyType> ParseEnemyType(std::string_view text) {
    return kEnemyTypeNames.ParseNameOrNumber(text);
}

} // namespace td
