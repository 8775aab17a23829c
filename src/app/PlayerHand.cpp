/*
 * Steers the finger toward the enemy the AimBot's eyes report, slowed by three countdowns. A rest
 * goes before a reaction, and a reaction before any travel, so only one of them runs down in a
 * frame. While no enemy is seen the finger is up and all three stand still.
 */
#include "app/PlayerHand.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Random.h"

namespace td {

PlayerHand::PlayerHand(engine::Engine& owner, PlayerHabits playerHabits)
    : engine(owner)
    , habits(playerHabits)
    , eyes(owner) {}

void PlayerHand::BeforeFrame() {
    const float seconds = engine.GetClock().DeltaTime();
    const std::optional<engine::Vector3> seen = eyes.NearestEnemyOnScreen();
    if (!seen) {
        seesTarget = false;
        Lift();
        return;
    }
    if (!seesTarget || engine::Vector3::Distance(*seen, lastSeen) > kNewTargetJump) {
        NoticeTarget(*seen);
    }
    lastSeen = *seen;
    if (restLeft > 0) {
        Rest(seconds);
        return;
    }
    if (reactionLeft > 0) {
        reactionLeft -= seconds;
        // The finger stays where it is, and stays down or up as it was, while the change sinks in.
        engine.GetInput().SetPointer(finger, engine.GetInput().PointerHeld());
        return;
    }
    MoveToward(*seen + miss, seconds);
    holdLeft -= seconds;
    if (holdLeft <= 0) restLeft = Draw(habits.restShortest, habits.restLongest);
}

void PlayerHand::Interrupt() {
    seesTarget = false;
    // Starts from where the other user left the pointer, so the hand does not jump back to its old
    // place.
    finger = engine.GetInput().PointerPosition();
}

void PlayerHand::Rest(float seconds) {
    Lift();
    restLeft -= seconds;
    if (restLeft <= 0) holdLeft = Draw(habits.holdShortest, habits.holdLongest);
}

void PlayerHand::NoticeTarget(engine::Vector3 seen) {
    seesTarget = true;
    lastSeen = seen;
    reactionLeft = Draw(habits.reactionShortest, habits.reactionLongest);
    miss = {Draw(-habits.aimError, habits.aimError), Draw(-habits.aimError, habits.aimError), 0};
    // Both are zero at the first sighting. Later a change of target leaves a running hold or rest
    // alone.
    if (holdLeft <= 0 && restLeft <= 0) holdLeft = Draw(habits.holdShortest, habits.holdLongest);
}

void PlayerHand::MoveToward(engine::Vector3 point, float seconds) {
    // At 1200 pixels a second, a frame of 1/60 s moves the finger at most 20 pixels.
    finger = engine::Vector3::MoveTowards(finger, point, habits.handSpeed * seconds);
    engine.GetInput().SetPointer(finger, true);
}

void PlayerHand::Lift() {
    engine.GetInput().SetPointer(finger, false);
}

float PlayerHand::Draw(float least, float most) {
    return engine.GetRandom().Range(least, most);
}

} // namespace td
