#include "balance/EnemySquadCFG.h"

#include "core/CFG_Enemy.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>

namespace td {

namespace {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The part after a row's trailing comma, and anything else that is no number, is no cell.
std::vector<int> CellsOf(std::string_view row) {
    std::vector<int> cells;
    for (std::string_view part : SplitAt(row, ',')) {
        if (const std::optional<int> cell = engine::NumberText::ParseInt(part)) {
            cells.push_back(*cell);
        }
    }
    return cells;
}

// A kind the enemy table has no row for, or no kind at all, adds nothing to the strength.
long long HPOfKind(const std::vector<int>& enemyID, std::size_t index, const CFG_Enemy& table) {
    if (index >= enemyID.size()) return 0;
    const CFG_Enemy_Data* row = table.RowOf(enemyID[index]);
    return row ? row->hp : 0;
}

} // namespace

EnemySquadCFG::EnemySquadCFG(std::string id, std::string_view gridText)
    : ID(std::move(id)) {
    std::size_t lastWidth = 0;
    for (std::string_view line : SplitAt(gridText, '\n')) {
        // The white space before the first row and after the last one carries no comma.
        if (line.find(',') == std::string_view::npos) continue;
        const std::vector<int> cells = CellsOf(line);
        if (Height > 0 && cells.size() != lastWidth) engine::Log::Error("怪阵读取异常，ID" + ID);
        lastWidth = cells.size();
        ++Height;
        Squad.insert(Squad.end(), cells.begin(), cells.end());
    }
    Weight = Height == 0 ? 0 : static_cast<int>(Squad.size()) / Height;
    CountEnemies();
}

void EnemySquadCFG::CountEnemies() {
    for (int cell : Squad) {
        if (cell == 1) {
            ++EnemyCount1;
        } else if (cell == 2) {
            ++EnemyCount2;
        } else if (cell != 0) {
            engine::Log::Error(fmt::format("意外的怪阵数值，{0}", cell));
        }
    }
    EnemyCountTotal = EnemyCount1 + EnemyCount2;
    IsSingleEnemy = EnemyCount2 == 0;
}

int EnemySquadCFG::GetHP(const std::vector<int>& enemyID, const CFG_Enemy& table) const {
    long long hp = HPOfKind(enemyID, 0, table) * EnemyCount1;
    if (!IsSingleEnemy) hp += HPOfKind(enemyID, 1, table) * EnemyCount2;
    // A hand-made table may hold hit points no formation of ten could carry in an int.
    return static_cast<int>(
        std::clamp(hp, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

} // namespace td
