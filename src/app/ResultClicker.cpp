/*
 * Finds the button that leads on from a showing result window, waits until it has been read, and
 * presses it through the tap. A press is lifted on the following frame, before another button is
 * looked for.
 */
#include "app/ResultClicker.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/UILayer.h"
#include "windows/UI_StageLose.h"
#include "windows/UI_StageWin.h"

namespace td {

namespace {

bool IsShowing(const UIWindow* window) {
    return window && window->UIState == UIState::Showing;
}

const engine::GameObject* Shown(const engine::Button* button) {
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return nullptr;
    return &button->GetGameObject();
}

} // namespace

ResultClicker::ResultClicker(engine::Engine& owner, bool takes)
    : tap(owner)
    , reading(owner)
    , takesOffers(takes) {}

void ResultClicker::BeforeFrame() {
    if (tap.LiftIfPressed()) return;
    const engine::GameObject* button = NextButton();
    // Asked even without a button, so the reading also learns that none shows. It has to answer
    // false then, as the button is dereferenced below.
    if (!reading.HasRead(button)) return;
    const UI_StageWin* win = UI_StageWin::Instance();
    if (win && win->btn_ADS && button == &win->btn_ADS->GetGameObject()) askedForAD = true;
    tap.Press(*button);
}

const engine::GameObject* ResultClicker::NextButton() {
    const UILayer* layer = UILayer::Instance();
    if (!layer || !layer->UICamera || layer->IsBlocking()) return nullptr;
    return ButtonToPress();
}

const engine::GameObject* ResultClicker::ButtonToPress() {
    if (const UI_StageWin* win = UI_StageWin::Instance(); IsShowing(win)) {
        return WinButtonToPress(*win);
    }
    // Reached only when the win window is not showing, so its next visit may ask for the offer
    // again.
    askedForAD = false;
    if (const UI_StageLose* lose = UI_StageLose::Instance(); IsShowing(lose)) {
        return Shown(lose->btn_blackMask);
    }
    return nullptr;
}

// The reward is taken before the window is closed, as the window offers them.
const engine::GameObject* ResultClicker::WinButtonToPress(const UI_StageWin& win) const {
    const engine::GameObject* ad = Shown(win.btn_ADS);
    const engine::GameObject* normal = Shown(win.btn_normal);
    // With both rewards shown, a player who takes offers presses the ad first and the normal one
    // after that; the ad alone is pressed regardless.
    if (ad && (!normal || (takesOffers && !askedForAD))) return ad;
    if (normal) return normal;
    return Shown(win.btn_close);
}

} // namespace td
