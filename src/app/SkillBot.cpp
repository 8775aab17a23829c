/*
 * Hands each frame to one driver of the finger: a running cast until it is over, else a new cast
 * if a stage runs and a button is lit, else the aiming bot.
 */
#include "app/SkillBot.h"

#include "battle/BattleStage.h"

namespace td {

SkillBot::SkillBot(engine::Engine& owner)
    : engine(owner)
    , eyes(owner) {}

void SkillBot::BeforeFrame() {
    if (cast && !cast->IsOver()) {
        cast->BeforeFrame();
        return;
    }
    cast.reset();
    if (BattleStage::Running()) {
        if (const std::optional<Eu_SkillName> skill = turns.NextLit(buttons)) {
            turns.Took(*skill);
            cast.emplace(engine, *skill);
            cast->BeforeFrame();
            return;
        }
    }
    eyes.BeforeFrame();
}

} // namespace td
