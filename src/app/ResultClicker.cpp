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

// The reward is taken before the window is closed, as the window offers them: the normal one,
// or where there is none (a free multiplied reward) the ad button, which then pays at once.
const engine::GameObject* ButtonToPress() {
    if (const UI_StageWin* win = UI_StageWin::Instance(); IsShowing(win)) {
        if (const engine::GameObject* normal = Shown(win->btn_normal)) return normal;
        if (const engine::GameObject* free = Shown(win->btn_ADS)) return free;
        return Shown(win->btn_close);
    }
    if (const UI_StageLose* lose = UI_StageLose::Instance(); IsShowing(lose)) {
        return Shown(lose->btn_blackMask);
    }
    return nullptr;
}

} // namespace

ResultClicker::ResultClicker(engine::Engine& owner)
    : engine(owner)
    , tap(owner) {}

void ResultClicker::BeforeFrame() {
    if (tap.LiftIfPressed()) return;
    const engine::GameObject* button = NextButton();
    if (HasRead(button)) tap.Press(*button);
}

const engine::GameObject* ResultClicker::NextButton() {
    const UILayer* layer = UILayer::Instance();
    if (!layer || !layer->UICamera || layer->IsBlocking()) return nullptr;
    return ButtonToPress();
}

bool ResultClicker::HasRead(const engine::GameObject* button) {
    if (button != seen) {
        seen = button;
        seenSince = Now();
    }
    return button && Now() - seenSince + engine::Time::kTolerance >= kReadingTime;
}

double ResultClicker::Now() const {
    return engine.GetClock().TimeSinceStart();
}

} // namespace td
