/*
 * Picks skills round robin: NextLit searches the fixed turn order from the place that Took last
 * stored, and itself changes nothing.
 */
#include "app/SkillTurns.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

constexpr std::array kTurns = {
    Eu_SkillName::Fire,       Eu_SkillName::RockSpear, Eu_SkillName::Laser,
    Eu_SkillName::EnergyWave, Eu_SkillName::Lightning, Eu_SkillName::BladeStome,
    Eu_SkillName::Tracer,     Eu_SkillName::SlowDown,  Eu_SkillName::FingerSlash,
    Eu_SkillName::ArcaneWall,
};

} // namespace

std::optional<Eu_SkillName> SkillTurns::NextLit(SkillButtons& buttons) const {
    // lastTurn starts at the greatest size_t, so step 1 wraps to turn 0. After Laser (2) the
    // search ends on Laser again.
    for (std::size_t step = 1; step <= kTurns.size(); ++step) {
        const Eu_SkillName skill = kTurns[(lastTurn + step) % kTurns.size()];
        if (buttons.ReadyButton(skill)) return skill;
    }
    return std::nullopt;
}

void SkillTurns::Took(Eu_SkillName skill) {
    lastTurn = static_cast<std::size_t>(std::ranges::find(kTurns, skill) - kTurns.begin());
}

} // namespace td
