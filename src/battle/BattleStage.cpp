#include "battle/BattleStage.h"

#include <utility>

namespace td {

BattleStage::BattleStage(std::function<void()> onWin, std::function<void()> onLoss)
    : won(std::move(onWin))
    , lost(std::move(onLoss)) {}

SkillHud* BattleStage::ShownHud() {
    const BattleStage* stage = Instance();
    return stage ? stage->Hud.Get() : nullptr;
}

} // namespace td
