#pragma once

#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"

namespace engine {
class Resources;
}

namespace td {

// The designer's enemy and skill tables with the managers that serve them, loaded together
// once the save is open (the skill records read its levels). Loaded at boot, before anything
// else needs them, so that a broken table stops start-up instead of a stage.
class BattleTables final {
public:
    // Throws engine::DataError when a table cannot serve every enemy kind or skill.
    explicit BattleTables(const engine::Resources& resources);
    BattleTables(const BattleTables&) = delete;
    BattleTables& operator=(const BattleTables&) = delete;

private:
    EnemyManager enemyManager;
    SkillManager skillManager;
};

} // namespace td
