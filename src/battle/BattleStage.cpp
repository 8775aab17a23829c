/*
 * Keeps the cycle's callbacks and finds the battle screen, or null without a stage.
 */
#include "battle/BattleStage.h"

#include <utility>

namespace td {

BattleStage::BattleStage(Cycle stageCycle)
    : cycle(std::move(stageCycle)) {}

SkillHud* BattleStage::ShownHud() {
    const BattleStage* stage = Instance();
    return stage ? stage->Hud.Get() : nullptr;
}

} // namespace td
