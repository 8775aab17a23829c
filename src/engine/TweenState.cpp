#include "engine/TweenState.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void TweenState::AdvanceTo(double time) {
    if (!IsActive()) return;
    if (IsTargetGone()) {
        Kill();
        return;
    }
    elapsed = time;
    begun = true;
    const bool atEnd = time + Time::kTolerance >= Duration();
    Render(atEnd ? Duration() : time);
    // Rendering runs callers' code, which may have killed this tween meanwhile.
    if (atEnd && IsActive()) Complete();
}

void TweenState::Complete() {
    complete = true;
    // Taken out before the call, so that a callback which gives this tween a new one does not
    // free itself while it runs; it is never needed again anyway.
    const std::function<void()> callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback();
}

void TweenState::Kill() {
    if (IsActive()) killed = true;
}

void TweenState::SetTarget(GameObject& object) {
    target.emplace(object);
}

bool TweenState::IsTargetGone() const {
    return target && !target->Get();
}

} // namespace engine
