#pragma once

#include "battle/EnemyManager.h"

#include <utility>
#include <vector>

namespace support {

// The enemy registry over a hand-made table, so that a test names exactly the hit points its
// case turns on instead of depending on the designer's asset. It is the live registry while it
// lives.
class EnemyTable final {
public:
    explicit EnemyTable(std::vector<td::CFG_Enemy_Data> rows) {
        enemies.CFG_Enemy.dataList = std::move(rows);
    }

private:
    td::EnemyManager enemies;
};

} // namespace support
