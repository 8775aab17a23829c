#include "app/SkillBot.h"

#include "battle/BattleStage.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

// The bars take turns, so a stage sees the aimed skills as well as the immediate ones.
constexpr std::array kTurns = {
    Eu_SkillName::Fire,       Eu_SkillName::RockSpear, Eu_SkillName::Laser,
    Eu_SkillName::EnergyWave, Eu_SkillName::Lightning, Eu_SkillName::BladeStome,
    Eu_SkillName::Tracer,     Eu_SkillName::SlowDown,  Eu_SkillName::FingerSlash,
    Eu_SkillName::ArcaneWall,
};

} // namespace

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
        if (const std::optional<Eu_SkillName> skill = NextLitSkill()) {
            lastTurn = static_cast<std::size_t>(std::ranges::find(kTurns, *skill) - kTurns.begin());
            cast.emplace(engine, *skill);
            cast->BeforeFrame();
            return;
        }
    }
    eyes.BeforeFrame();
}

std::optional<Eu_SkillName> SkillBot::NextLitSkill() {
    for (std::size_t step = 1; step <= kTurns.size(); ++step) {
        const Eu_SkillName skill = kTurns[(lastTurn + step) % kTurns.size()];
        if (buttons.ReadyButton(skill)) return skill;
    }
    return std::nullopt;
}

} // namespace td
