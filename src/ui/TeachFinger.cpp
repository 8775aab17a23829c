/*
 * Alternates between a playing tap and a counted rest, following the target through both. Show
 * starts the first tap, and Update moves from one step to the other.
 */
#include "ui/TeachFinger.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace td {

void TeachFinger::Awake() {
    animator = GetGameObject().GetComponent<engine::Animator>();
    model = GetGameObject().Find(kModelPath);
}

void TeachFinger::Show(float p_interval, engine::Transform& p_target, engine::Vector3 p_offset) {
    offset = p_offset;
    mode = Mode::Target;
    target = engine::Handle<engine::Transform>(p_target, p_target.GetGameObject());
    interval = p_interval;
    step = kPlaying;
    // Placed before PlayTap activates the object, so the finger does not appear at its old spot.
    FollowTarget();
    PlayTap();
    intervalCount = interval;
}

void TeachFinger::Hide() {
    GetGameObject().SetActive(false);
}

void TeachFinger::SetModelVisable(bool visible) {
    if (model) model->SetActive(visible);
}

void TeachFinger::Update() {
    if (mode == Mode::Target) FollowTarget();
    if (step == kPlaying) {
        // One full play of the animation ends the tap; the rest starts counting on the next frame.
        if (animator && animator->NormalizedTime() >= 1) step = kPausing;
        return;
    }
    intervalCount -= engine::Time::DeltaTime();
    // The tolerance absorbs rounding in the summed frame times: a rest of 1 s at 0.25 s a frame
    // ends on the fourth frame, not the fifth.
    if (intervalCount > engine::Time::kTolerance) return;
    intervalCount = interval;
    step = kPlaying;
    PlayTap();
}

void TeachFinger::FollowTarget() {
    // Once the target is gone, the finger stays where it last stood.
    if (const engine::Transform* followed = target.Get()) {
        GetTransform().SetPosition(followed->Position() + offset);
    }
}

// Every activation starts the animator afresh, so the tap plays from its first frame.
void TeachFinger::PlayTap() {
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

} // namespace td
