#pragma once

#include "engine/Behaviour.h"
#include "engine/DelegateList.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"

namespace td {

// The player's finger on the battlefield: the pointer's screen position turned into a point on
// the battle plane, handed each frame to whoever listens: when a touch begins, every frame
// while it is held, and when it ends. Held-touch listeners also learn whether the finger is on
// the interface, so aiming can leave the buttons alone. It knows nothing of towers or skills;
// they listen and stop listening as their modes change.
class InputManager final : public engine::Behaviour, public engine::Singleton<InputManager> {
public:
    // Before the enemies walk and the tower aims, so both see this frame's touch.
    static constexpr int kExecutionOrder = -50;

    InputManager()
        : Singleton(Claim::Later) {}

    engine::DelegateList<engine::Vector3, bool> OnDown;
    engine::DelegateList<engine::Vector3, bool> OnDownUpdate;
    engine::DelegateList<engine::Vector3> OnUp;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Where the pointer stands on the battle plane now, touching or not.
    static engine::Vector3 PointerOnField();

private:
    void Awake() override;
    void Update() override;
};

} // namespace td
