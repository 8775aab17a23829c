/*
 * Loads the enemy and skill tables, offers itself to the balance manager, if there is one, as the
 * source for stages, and withdraws on destruction so no dangling pointer stays behind.
 */
#include "game/BattleTables.h"

#include "balance/ConfigManager.h"

namespace td {

BattleTables::BattleTables(const engine::Resources& resources)
    : skillManager(CFG_Skill::Load(resources)) {
    enemyManager.Init(resources);
    if (ConfigManager* balance = ConfigManager::Instance()) balance->UseStageTables(this);
}

BattleTables::~BattleTables() {
    ConfigManager* balance = ConfigManager::Instance();
    if (balance) balance->UseStageTables(nullptr);
}

int BattleTables::ArrowDamage() const {
    const SkillInfo* arrow = skillManager.GetSkillInfo(Eu_SkillName::Arrow);
    return arrow ? arrow->damage : 0;
}

} // namespace td
