#pragma once

#include "battle/CFG_Enemy.h"
#include "engine/Singleton.h"

namespace engine {
class Resources;
}

namespace td {

// The enemies' registry: the enemy table, and the speeds that difficulty gives its kinds.
class EnemyManager final : public engine::Singleton<EnemyManager> {
public:
    EnemyManager() = default;

    // Loads the enemy table; throws engine::DataError when it cannot serve every kind.
    void Init(const engine::Resources& resources);

    // The kind's row; nothing for an id the table has no row for.
    const CFG_Enemy_Data* GetEnemyCFGByID(int pID) const;

    // The kind's walking speed at the current difficulty; 0 for an id without a row.
    float GetEnemyMoveSpeed(int pID) const;

    td::CFG_Enemy CFG_Enemy;
};

} // namespace td
