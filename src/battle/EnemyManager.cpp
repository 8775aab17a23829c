#include "battle/EnemyManager.h"

#include "balance/ConfigManager.h"

#include <algorithm>

namespace td {

void EnemyManager::Init(const engine::Resources& resources) {
    CFG_Enemy = td::CFG_Enemy::Load(resources);
}

const CFG_Enemy_Data* EnemyManager::GetEnemyCFGByID(int pID) const {
    const auto row = std::ranges::find(CFG_Enemy.dataList, pID, &CFG_Enemy_Data::id);
    return row == CFG_Enemy.dataList.end() ? nullptr : &*row;
}

float EnemyManager::GetEnemyMoveSpeed(int pID) const {
    const CFG_Enemy_Data* row = GetEnemyCFGByID(pID);
    if (!row) return 0;
    return row->moveSpeed * ConfigManager::Instance()->GetEnemyMoveSpeedRate();
}

} // namespace td
