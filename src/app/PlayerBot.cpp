#include "app/PlayerBot.h"

#include "engine/Engine.h"
#include "engine/Random.h"

namespace td {

PlayerBot::PlayerBot(engine::Engine& owner, PlayerHabits playerHabits)
    : engine(owner)
    , habits(playerHabits)
    , hand(owner, habits) {}

void PlayerBot::BeforeFrame() {
    if (Cast()) return;
    if (!cast) LookAtTheBars();
    hand.BeforeFrame();
}

// Until enemies come into reach the hand goes on aiming; from the press of the button on, the
// caster has the finger until the skill is over.
bool PlayerBot::Cast() {
    if (!cast) return false;
    if (cast->IsOver()) {
        cast.reset();
        casting = false;
        hand.Interrupt();
        return false;
    }
    casting = casting || cast->IsTimeToCast();
    if (casting) cast->BeforeFrame();
    return casting;
}

void PlayerBot::LookAtTheBars() {
    const std::optional<Eu_SkillName> skill = turns.NextLit(buttons);
    if (!skill) {
        noticeLeft.reset();
        return;
    }
    if (!noticeLeft) noticeLeft = Draw(habits.noticeShortest, habits.noticeLongest);
    *noticeLeft -= engine.GetClock().DeltaTime();
    if (*noticeLeft > 0) return;
    noticeLeft.reset();
    turns.Took(*skill);
    const engine::Vector3 miss{Draw(-habits.crowdError, habits.crowdError),
                               Draw(-habits.crowdError, habits.crowdError), 0};
    cast.emplace(engine, *skill, SkillCaster::Drag{.frames = habits.dragFrames, .miss = miss});
}

float PlayerBot::Draw(float least, float most) {
    return engine.GetRandom().Range(least, most);
}

} // namespace td
