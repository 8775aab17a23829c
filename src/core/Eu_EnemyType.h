#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace td {

// The ten enemy kinds. The number is the kind's row id in the enemy table, its id in spawn
// plans and squads, and part of its template's name, so the numbers never change.
enum class Eu_EnemyType {
    slm = 1,
    tree,
    wolf,
    dragon,
    stone,
    lancer,
    boom,
    split,
    ninja,
    arrow,
};

inline constexpr int kEnemyTypeCount = 10;

// Every kind, in number order.
constexpr std::array<Eu_EnemyType, kEnemyTypeCount> AllEnemyTypes() {
    std::array<Eu_EnemyType, kEnemyTypeCount> kinds{};
    for (int index = 0; index < kEnemyTypeCount; ++index) {
        kinds[index] = static_cast<Eu_EnemyType>(index + 1);
    }
    return kinds;
}

std::string_view EnemyTypeName(Eu_EnemyType kind);
// A kind's name ("wolf") or number ("3"); nothing for any other text.
std::optional<Eu_EnemyType> ParseEnemyType(std::string_view text);

} // namespace td
