#pragma once

#include "app/PlayerHabits.h"
#include "app/PlayerHand.h"
#include "app/SkillButtons.h"
#include "app/SkillCaster.h"
#include "app/SkillTurns.h"

#include <optional>

namespace engine {
class Engine;
}

namespace td {

// A model of a person playing, for balance runs: a hand that aims late, travels and misses a
// little, and rests now and then; eyes that notice a full gem only after a while; and a drag of
// an aimed skill as slow as a person's, onto the crowd it sees, a little off. Like the other
// bots it acts only on what the screen shows and only through the finger, and whatever it
// leaves to chance it draws from the run's random source, so a seeded run plays the same again.
class PlayerBot final {
public:
    explicit PlayerBot(engine::Engine& engine, PlayerHabits habits = {});

    // Moves the finger for the coming frame, while a stage runs.
    void BeforeFrame();

private:
    // True while a cast has the finger.
    bool Cast();
    void LookAtTheBars();
    float Draw(float least, float most);

    engine::Engine& engine;
    PlayerHabits habits;
    PlayerHand hand;
    SkillButtons buttons;
    SkillTurns turns;
    std::optional<SkillCaster> cast;
    bool casting = false;
    // How long until the lit gem the eyes have not yet turned to is noticed.
    std::optional<float> noticeLeft;
};

} // namespace td
