#pragma once

#include "app/AimBot.h"
#include "core/Eu_SkillName.h"

namespace engine {
class Engine;
}

namespace td {

// Casts one skill for a picture of it: once, as the skill bar would, as soon as a stage runs and
// an enemy has walked into the middle of the field, where every skill reaches it. The aiming
// bot holds the finger on the enemies; a finger slash, which cuts only when the finger lifts,
// gets a finger of its own that swipes across the enemy nearest the wall, again and again.
class SkillCaster final {
public:
    // Enemies this close to the wall are in reach of every skill, the fire stream's too.
    static constexpr float kCastReachX = 2;
    // A swipe: pressed this many frames left of the enemy, then as many right of it, then lifted.
    static constexpr int kSwipeHalfFrames = 10;
    static constexpr float kSwipeHalfWidth = 80;

    SkillCaster(engine::Engine& engine, Eu_SkillName skill);

    // Whether the aiming bot should hold the finger, or this caster swipes it.
    bool NeedsAimBot() const { return skill != Eu_SkillName::FingerSlash; }
    // True on the frame it casts.
    bool BeforeFrame();

private:
    bool IsTimeToCast() const;
    void Swipe();

    engine::Engine& engine;
    Eu_SkillName skill;
    AimBot eyes;
    bool cast = false;
    int swipeFrame = 0;
    engine::Vector3 swipeFrom;
};

} // namespace td
