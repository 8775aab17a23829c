#pragma once

#include "app/AimBot.h"
#include "app/PlayerHabits.h"
#include "engine/Vector3.h"

namespace engine {
class Engine;
}

namespace td {

// A person's hand aiming at the enemy nearest the wall: when that enemy changes it waits a
// moment before it moves, then travels there at a hand's speed and lands a little off. Now and
// then it lets go for a moment. What it draws by chance it draws from the run's random source,
// so a seeded run stays repeatable.
class PlayerHand final {
public:
    // Between two frames an enemy walks a few pixels; the point aimed at moving farther than
    // this means another enemy is now nearest the wall.
    static constexpr float kNewTargetJump = 40;

    PlayerHand(engine::Engine& engine, PlayerHabits habits);

    void BeforeFrame();
    // The hand leaves the screen to someone else (a skill cast) and takes over again afresh.
    void Interrupt();

private:
    void Rest(float seconds);
    void NoticeTarget(engine::Vector3 seen);
    void MoveToward(engine::Vector3 point, float seconds);
    void Lift();
    float Draw(float least, float most);

    engine::Engine& engine;
    PlayerHabits habits;
    AimBot eyes;
    engine::Vector3 finger;
    engine::Vector3 lastSeen;
    engine::Vector3 miss;
    bool seesTarget = false;
    float reactionLeft = 0;
    float holdLeft = 0;
    float restLeft = 0;
};

} // namespace td
