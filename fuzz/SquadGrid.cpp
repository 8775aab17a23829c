// The squad grid reader over any text, and the strength of what it read filled with the
// enemy table's kinds: a grid it cannot use is logged, never a fault.

#include "FuzzCheck.h"
#include "balance/EnemySquadCFG.h"
#include "core/CFG_Enemy.h"
#include "engine/Resources.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

const td::CFG_Enemy& EnemyTable() {
    static const td::CFG_Enemy table =
        td::CFG_Enemy::Load(engine::Resources(engine::Resources::LocateDataFolder(std::nullopt)));
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const td::EnemySquadCFG squad("fuzz", text);
    fuzz::Check(squad.EnemyCountTotal == squad.EnemyCount1 + squad.EnemyCount2,
                "the total counts both kinds");
    fuzz::Check(static_cast<std::size_t>(squad.Weight) * squad.Height <= squad.Squad.size(),
                "the grid's width and height lie within its cells");
    for (const std::vector<int>& kinds : {std::vector<int>{}, {1}, {1, 2}, {10, 3}, {-1, 99}}) {
        fuzz::Check(squad.GetHP(kinds, EnemyTable()) >= 0, "a squad's strength is never negative");
    }
    return 0;
}
