#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace td {

// A hand that follows the player's touch, for screen recordings where the real finger does not
// show: open while the screen is not touched, pressing while it is. Put in by hand under the
// interface root of a scene that is being recorded.
class FingerForVideo final : public engine::Behaviour {
public:
    static constexpr const char* kUpPath = "up";
    static constexpr const char* kDownPath = "down";

private:
    void Awake() override;
    void Update() override;
    void FollowPointer();

    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
};

} // namespace td
