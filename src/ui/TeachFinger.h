#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace td {

// The guide finger of the menu and the win window: it stands on a widget, taps once, pauses,
// and taps again for as long as it is shown. A tap is its animation played from the start, and
// the pause lets a player who already knows what to do look at the screen in peace.
class TeachFinger final : public engine::Behaviour {
public:
    enum class Mode { Vector = 0, Target = 1 };

    static constexpr const char* kModelPath = "img";

    // Puts the finger on `target` (moved by `offset`) and keeps it there while the target moves,
    // tapping with `p_interval` seconds of rest between taps.
    void Show(float p_interval, engine::Transform& target, engine::Vector3 offset = {});
    void Hide();
    // Hides or shows the hand alone: the finger keeps its place and its rhythm.
    void SetModelVisable(bool visible);

    Mode GetMode() const { return mode; }
    // The node followed; null before the first show or once it is gone.
    const engine::Transform* Target() const { return target.Get(); }
    bool IsPausing() const { return step == kPausing; }

private:
    static constexpr int kPlaying = 0;
    static constexpr int kPausing = 1;

    void Awake() override;
    void Update() override;
    void FollowTarget();
    void PlayTap();

    Mode mode = Mode::Vector;
    float interval = 0;
    float intervalCount = 0;
    int step = kPlaying;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    engine::Handle<engine::Transform> target;
    engine::Vector3 offset;
};

} // namespace td
