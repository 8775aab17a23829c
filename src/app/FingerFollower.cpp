/*
 * Acts out the guide finger's gestures by setting the pointer at most once per frame. BeforeFrame
 * looks at the hand only when CloseDialog had nothing to do. The flag holding covers a press made
 * for the hand, while tap keeps track of its own press on the dialog's button.
 */
#include "app/FingerFollower.h"

#include "battle/UIFinger.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "ui/UILayer.h"
#include "windows/UI_TipsSupportSkill.h"

namespace td {

FingerFollower::FingerFollower(engine::Engine& owner)
    : engine(owner)
    , tap(owner) {}

void FingerFollower::BeforeFrame() {
    if (CloseDialog()) return;
    const std::optional<engine::Vector3> hand = PressingHand();
    if (hand) {
        engine.GetInput().SetPointer(*hand, true);
        holding = true;
    } else {
        Lift();
    }
}

void FingerFollower::Lift() {
    if (!holding) return;
    // Released where the pointer already is, so letting go adds no movement to a drag.
    engine.GetInput().SetPointer(engine.GetInput().PointerPosition(), false);
    holding = false;
}

bool FingerFollower::CloseDialog() {
    // Comes before the dialog check, since the dialog may be gone by the frame after the press and
    // the finger must still come up. A dialog met while holding takes three frames: lift, press,
    // lift.
    if (tap.LiftIfPressed()) return true;
    const UI_TipsSupportSkill* tips = UI_TipsSupportSkill::Instance();
    if (!tips || tips->UIState != UIState::Showing) return false;
    // A finger still down lifts first, so the tap that follows is a tap of its own.
    if (holding) {
        Lift();
        return true;
    }
    tap.Press(tips->btn_yes->GetGameObject());
    return true;
}

std::optional<engine::Vector3> FingerFollower::PressingHand() {
    const UIFinger* finger = UIFinger::Get();
    if (!finger || !finger->GetGameObject().ActiveInHierarchy()) return std::nullopt;
    const engine::GameObject* hand = finger->Hand();
    const engine::GameObject* pressing = hand ? hand->Parent() : nullptr;
    if (!pressing || !hand->ActiveInHierarchy()) return std::nullopt;
    const auto* picture = hand->GetComponent<engine::Image>();
    if (picture && picture->DrawnColor().a < kShownAlpha) return std::nullopt;
    // Scale and position are read from the hand's parent; at exactly the pressed scale the hand
    // counts as lifted.
    if (pressing->GetTransform().LocalScale().x >= kPressedScale) return std::nullopt;
    return UILayer::Instance()->UICamera->WorldToScreenPoint(pressing->GetTransform().Position());
}

} // namespace td
