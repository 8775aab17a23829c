/*
 * Turns the stage's state and the player's choice into the engine's pause and speed. The changes
 * end by invoking onPaceChange, after the new state is in place, so listeners can read it back.
 */
#include "ui/BattlePace.h"

#include "engine/DataError.h"
#include "engine/Engine.h"

namespace td {

void BattlePace::Awake() {
    ClaimInstance();
    obj_veil = Child("obj_veil");
    // Without its button the veil would leave the player no way to resume.
    if (!obj_veil || !ChildButton("obj_veil/btn_resume")) {
        throw engine::DataError(GetGameObject().Name() + " needs obj_veil with btn_resume");
    }
    obj_veil->SetActive(false);
}

void BattlePace::OnButtonClick(const std::string& btnKey) {
    if (btnKey == "btn_resume") SetPaused(false);
}

void BattlePace::OnStageStart(bool isTeach) {
    stageRunning = true;
    teachStage = isTeach;
    if (isTeach) doubleSpeed = false;
    ApplySpeed();
    onPaceChange.Invoke();
}

void BattlePace::OnStageEnd() {
    stageRunning = false;
    // The stage no longer counts as running here, but SetPaused refuses only a new pause, so a
    // standing one is lifted.
    SetPaused(false);
    ApplySpeed();
    onPaceChange.Invoke();
}

void BattlePace::SetPaused(bool pause) {
    if (pause && !IsPaceOffered()) return;
    engine::Engine::Instance()->SetPlayerPaused(pause);
    obj_veil->SetActive(pause);
    onPaceChange.Invoke();
}

bool BattlePace::IsPaused() const {
    return engine::Engine::Instance()->IsPlayerPaused();
}

void BattlePace::ToggleDoubleSpeed() {
    if (!IsPaceOffered()) return;
    doubleSpeed = !doubleSpeed;
    ApplySpeed();
    onPaceChange.Invoke();
}

void BattlePace::ApplySpeed() const {
    engine::Engine::Instance()->SetSpeed(IsPaceOffered() && doubleSpeed ? kDoubleSpeed : 1);
}

} // namespace td
