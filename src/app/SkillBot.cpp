#include "app/SkillBot.h"

#include "battle/BattleStage.h"

namespace td {

namespace {

constexpr int kFirstSkill = static_cast<int>(Eu_SkillName::Fire);
constexpr int kSkillsOnTheBars = static_cast<int>(Eu_SkillName::ArcaneWall) - kFirstSkill + 1;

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
    const BattleStage* stage = BattleStage::Instance();
    if (stage && stage->IsStageRunning) {
        if (const std::optional<Eu_SkillName> skill = NextLitSkill()) {
            lastCast = static_cast<int>(*skill);
            cast.emplace(engine, *skill);
            cast->BeforeFrame();
            return;
        }
    }
    eyes.BeforeFrame();
}

std::optional<Eu_SkillName> SkillBot::NextLitSkill() {
    for (int step = 1; step <= kSkillsOnTheBars; ++step) {
        const auto skill = static_cast<Eu_SkillName>(
            kFirstSkill + (lastCast - kFirstSkill + step + kSkillsOnTheBars) % kSkillsOnTheBars);
        if (buttons.ReadyButton(skill)) return skill;
    }
    return std::nullopt;
}

} // namespace td
