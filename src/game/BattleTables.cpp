#include "game/BattleTables.h"

namespace td {

BattleTables::BattleTables(const engine::Resources& resources)
    : skillManager(CFG_Skill::Load(resources)) {
    enemyManager.Init(resources);
}

} // namespace td
