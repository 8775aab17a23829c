#pragma once

#include "app/AimBot.h"
#include "app/SkillButtons.h"
#include "core/Eu_SkillName.h"

namespace engine {
class Engine;
}

namespace td {

// Casts one skill, and holds the finger as the aiming bot does before and after. It casts once,
// as soon as a stage runs, the skill's button is lit and an enemy has walked into the middle of
// the field, where every skill reaches it, the way a player's finger would:
// - an immediate skill's button is tapped; the finger then goes on steering the fire stream and
//   the laser. A finger slash, which cuts only when the finger lifts, is swiped across the enemy
//   nearest the wall for as long as it lasts.
// - an aimed skill's button is pressed, dragged onto the thickest crowd of enemies, held there
//   while the indicator follows, and let go there. A blade storm, which follows a held finger,
//   is then chased after the crowd until it is out.
// Once the skill is over the finger aims again. A skill the stage has not unlocked shows no
// button; for a picture of it the caster starts it on the tower itself.
class SkillCaster final {
public:
    // Enemies this close to the wall are in reach of every skill; the short fire stream meets
    // them a few seconds later, as they walk on into it.
    static constexpr float kCastReachX = 2;
    // A swipe: pressed this many frames left of the enemy, then as many right of it, then lifted.
    static constexpr int kSwipeHalfFrames = 10;
    static constexpr float kSwipeHalfWidth = 80;
    // Where the finger starts a skill that has no button: the middle of the screen's foot, where
    // the skill bars sit, as shares of the screen's width and height.
    static constexpr float kBarShareX = 0.5f;
    static constexpr float kBarShareY = 0.08f;
    // From the button onto the crowd, then held still so the indicator is seen to stand there.
    static constexpr int kDragFrames = 12;
    static constexpr int kHoldFrames = 8;
    // How far along the energy wave's aim line the finger points it, in world units: well on
    // the screen in every direction.
    static constexpr float kAimLineReach = 3;

    // How the finger drags an aimed skill: how many frames from the button onto the crowd, and
    // how far off the crowd's middle it lets go, on the screen.
    struct Drag {
        int frames = kDragFrames;
        engine::Vector3 miss;
    };

    SkillCaster(engine::Engine& engine, Eu_SkillName skill);
    SkillCaster(engine::Engine& engine, Eu_SkillName skill, Drag drag);

    // Moves the finger for the coming frame; true on the frame its press or tap casts.
    bool BeforeFrame();
    // The skill was cast and is over: the finger only aims now.
    bool IsOver() const { return phase == Phase::Aiming; }
    // The stage runs, the skill's button (if it shows one) is lit and an enemy is in reach.
    bool IsTimeToCast();

private:
    enum class Phase { Waiting, GoingToTheBar, Tapping, Dragging, Steering, Swiping, Aiming };

    bool WaitForReach();
    bool IsAimed() const;
    bool PressTheBar();
    void StartWithoutButton();
    void Tap();
    void DragOntoTheCrowd();
    void Steer();
    void Swipe();
    void Aim();

    // Where the skill in hand does most: the crowd its radius or strip covers best.
    engine::Vector3 Target();
    static engine::Vector3 AimLinePointTo(engine::Vector3 crowd);
    engine::Vector3 NoButtonPoint() const;
    void Hold(engine::Vector3 screen);
    void Lift();
    bool IsSkillOver() const;

    engine::Engine& engine;
    Eu_SkillName skill;
    Drag drag;
    AimBot eyes;
    SkillButtons buttons;
    Phase phase = Phase::Waiting;
    int phaseFrame = 0;
    engine::Vector3 pressedAt;
    engine::Vector3 target;
    engine::Vector3 swipeFrom;
};

} // namespace td
