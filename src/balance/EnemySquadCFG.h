#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace td {

struct CFG_Enemy;

// One formation of enemies that enters together at the end of a round. Its grid names no
// kind: cells hold 0 (empty), 1 (the first kind) or 2 (the second kind), and the plan says
// which kinds those are. Rows are lanes from top to bottom, columns run from the front to the
// back.
class EnemySquadCFG final {
public:
    // Reads the grid from its text: one row a line, cells separated by commas. A row of another
    // width than the row before it, and a cell that is not 0, 1 or 2, are written to the error
    // log and the grid is used as read.
    EnemySquadCFG(std::string id, std::string_view gridText);

    std::string ID;
    // The cells row by row.
    std::vector<int> Squad;
    int Height = 0;
    // The number of columns (the name is the design's own).
    int Weight = 0;
    int EnemyCount1 = 0;
    int EnemyCount2 = 0;
    int EnemyCountTotal = 0;
    bool IsSingleEnemy = true;

    // The hit points of the formation filled with `enemyID`: the first kind's for every
    // 1-cell and, in a two-kind formation, the second kind's for every 2-cell.
    int GetHP(const std::vector<int>& enemyID, const CFG_Enemy& table) const;

private:
    // Counts both kinds from the cells; any other value is reported and counts toward neither.
    void CountEnemies();
};

} // namespace td
