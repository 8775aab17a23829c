#pragma once

#include "engine/CallbackList.h"
#include "engine/Singleton.h"
#include "ui/UIElement.h"

namespace td {

// The pace of a running stage, as the player sets it: held still under the pause veil, or played
// at double speed. Only a normal stage that is running offers either: a tutorial teaches at its
// own pace, and the menu and the results have nothing to pause. A pause stops game time exactly
// as the device going to the background does; double speed plays two fixed steps a frame, so a
// stage plays out the same at either speed.
class BattlePace final : public UIElement, public engine::Singleton<BattlePace> {
public:
    static constexpr int kDoubleSpeed = 2;

    BattlePace()
        : Singleton(Claim::Later) {}

    // Hears every change of what the pace offers or is.
    engine::CallbackList<> onPaceChange;

    // The stage cycle's word that a stage has started or ended. A tutorial stage switches double
    // speed off; between stages the game runs at normal speed, and the player's double speed
    // comes back with the next normal stage.
    void OnStageStart(bool isTeach);
    void OnStageEnd();

    bool IsPaceOffered() const { return stageRunning && !teachStage; }
    // The pause is the engine's: no step of game time is taken while it holds.
    bool IsPaused() const;
    bool IsDoubleSpeed() const { return doubleSpeed; }

    // Both are ignored where the pace is not offered.
    void SetPaused(bool pause);
    void ToggleDoubleSpeed();

private:
    void Awake() override;
    void OnButtonClick(const std::string& btnKey) override;
    void ApplySpeed() const;

    engine::GameObject* obj_veil = nullptr;
    bool stageRunning = false;
    bool teachStage = false;
    bool doubleSpeed = false;
};

} // namespace td
