#pragma once

#include "balance/StageTables.h"
#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"

namespace engine {
class Resources;
}

namespace td {

// The designer's enemy and skill tables with the managers that serve them, loaded together
// once the save is open (the skill records read its levels). Loaded at boot, before anything
// else needs them, so that a broken table stops start-up instead of a stage. While they live,
// the balance plans its stages from them.
class BattleTables final : public StageTables {
public:
    // Throws engine::DataError when a table cannot serve every enemy kind or skill.
    explicit BattleTables(const engine::Resources& resources);
    BattleTables(const BattleTables&) = delete;
    BattleTables& operator=(const BattleTables&) = delete;
    ~BattleTables();

    const CFG_Enemy& EnemyTable() const override { return enemyManager.CFG_Enemy; }
    int ArrowDamage() const override;

private:
    EnemyManager enemyManager;
    SkillManager skillManager;
};

} // namespace td
