#include "app/SkillCaster.h"

#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"
#include "battle/SkillRange.h"
#include "battle/Tower.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>

namespace td {

SkillCaster::SkillCaster(engine::Engine& owner, Eu_SkillName toCast)
    : SkillCaster(owner, toCast, Drag{}) {}

SkillCaster::SkillCaster(engine::Engine& owner, Eu_SkillName toCast, Drag howToDrag)
    : engine(owner)
    , skill(toCast)
    , drag(howToDrag)
    , eyes(owner) {}

bool SkillCaster::BeforeFrame() {
    switch (phase) {
    case Phase::Waiting:
        return WaitForReach();
    case Phase::GoingToTheBar:
        return PressTheBar();
    case Phase::Tapping:
        Tap();
        return true;
    case Phase::Dragging:
        DragOntoTheCrowd();
        break;
    case Phase::Steering:
        Steer();
        break;
    case Phase::Swiping:
        Swipe();
        break;
    case Phase::Aiming:
        Aim();
        break;
    }
    return false;
}

// A button must be pressed afresh: the finger leaves the enemies first.
bool SkillCaster::WaitForReach() {
    if (!IsTimeToCast()) {
        eyes.BeforeFrame();
        return false;
    }
    Lift();
    phase = Phase::GoingToTheBar;
    return false;
}

bool SkillCaster::IsTimeToCast() {
    if (!BattleStage::Running() || !Tower::Instance()) return false;
    if (buttons.ShownButton(skill) && !buttons.ReadyButton(skill)) return false;
    const Enemy* nearest = EnemyManager::Instance()->GetEnemy_NearestFromGoal();
    return nearest && nearest->StandsAt().x <= kCastReachX;
}

bool SkillCaster::IsAimed() const {
    const SkillInfo* info = SkillManager::Instance()->GetSkillInfo(skill);
    return info && info->eu_SkillFireType == Eu_SkillFireType::Appoint;
}

// An aimed skill starts as its button goes down, its indicator under the finger; an immediate
// one when the finger comes up on its button again.
bool SkillCaster::PressTheBar() {
    const std::optional<engine::Vector3> button = buttons.ShownButton(skill);
    if (!button) {
        StartWithoutButton();
        return true;
    }
    pressedAt = *button;
    Hold(pressedAt);
    phaseFrame = 0;
    const bool aimed = IsAimed();
    phase = aimed ? Phase::Dragging : Phase::Tapping;
    return aimed;
}

void SkillCaster::StartWithoutButton() {
    pressedAt = NoButtonPoint();
    Hold(pressedAt);
    Tower::Instance()->UseSkill(skill);
    phaseFrame = 0;
    if (IsAimed()) {
        phase = Phase::Dragging;
    } else if (skill == Eu_SkillName::FingerSlash) {
        Lift();
        phase = Phase::Swiping;
    } else {
        Aim();
    }
}

// The finger comes up on the button, which is the tap; only from the next frame on may it go
// back to the enemies, or the button would see a drag away from it and no tap.
void SkillCaster::Tap() {
    Lift();
    phase = skill == Eu_SkillName::FingerSlash ? Phase::Swiping : Phase::Aiming;
}

// Onto the crowd, following it while held there, and let go: the skill goes where its
// indicator stands.
void SkillCaster::DragOntoTheCrowd() {
    ++phaseFrame;
    const float share = std::min(1.0f, static_cast<float>(phaseFrame) / drag.frames);
    Hold(engine::Vector3::Lerp(pressedAt, Target() + drag.miss, share));
    if (phaseFrame < drag.frames + kHoldFrames) return;
    Lift();
    phase = Phase::Steering;
}

// Only a blade storm keeps the skill once placed; it follows a finger held on the crowd.
void SkillCaster::Steer() {
    if (IsSkillOver()) {
        Aim();
        return;
    }
    Hold(Target());
}

// Left of the enemy, then right of it, then up: one slash through it, from where it stood when
// the swipe began. Swipes go on until the slashes are spent.
void SkillCaster::Swipe() {
    if (phaseFrame == 0) {
        if (IsSkillOver()) {
            Aim();
            return;
        }
        const std::optional<engine::Vector3> enemy = eyes.NearestEnemyOnScreen();
        if (!enemy) return;
        swipeFrom = *enemy;
    }
    const int half = phaseFrame / kSwipeHalfFrames;
    const float side = half == 0 ? -kSwipeHalfWidth : kSwipeHalfWidth;
    engine.GetInput().SetPointer(swipeFrom + engine::Vector3{side, 0, 0}, half < 2);
    phaseFrame = half < 2 ? phaseFrame + 1 : 0;
}

void SkillCaster::Aim() {
    phase = Phase::Aiming;
    eyes.BeforeFrame();
}

engine::Vector3 SkillCaster::Target() {
    const SkillRange& range = *SkillRange::Instance();
    const bool strip = skill == Eu_SkillName::SlowDown || skill == Eu_SkillName::ArcaneWall;
    const std::optional<engine::Vector3> crowd = eyes.ThickestCrowd(
        range.SkillRadius(), strip ? AimBot::Footprint::Strip : AimBot::Footprint::Circle);
    // Should the crowd vanish, the finger stays where it last was.
    if (crowd) {
        target =
            AimBot::OnScreen(skill == Eu_SkillName::EnergyWave ? AimLinePointTo(*crowd) : *crowd);
    }
    return target;
}

// The aim line turns about its own middle, but the wave leaves from the tower: the finger
// turns the line the way from the tower to the crowd.
engine::Vector3 SkillCaster::AimLinePointTo(engine::Vector3 crowd) {
    const engine::Vector3 pivot = SkillRange::Instance()->RangeTransform().Position();
    const engine::Vector3 from = Tower::Instance()->GetTransform().Position();
    return pivot + (crowd - from).Normalized() * kAimLineReach;
}

engine::Vector3 SkillCaster::NoButtonPoint() const {
    const engine::Application& screen = engine.GetApplication();
    return {kBarShareX * static_cast<float>(screen.ScreenWidth()),
            kBarShareY * static_cast<float>(screen.ScreenHeight()), 0};
}

void SkillCaster::Hold(engine::Vector3 screen) {
    engine.GetInput().SetPointer(screen, true);
}

void SkillCaster::Lift() {
    engine::Input& input = engine.GetInput();
    input.SetPointer(input.PointerPosition(), false);
}

// Also when the stage ended under it, which lets the tower go.
bool SkillCaster::IsSkillOver() const {
    return !Tower::Instance()->IsUsingSkill();
}

} // namespace td
