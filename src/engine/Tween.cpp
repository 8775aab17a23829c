/*
 * Builds tweens as closures that take the eased share of the way and write a value from it. The
 * factories wrap such a closure in a PropertyTween and pass it to Run, which registers it with the
 * TweenManager and returns a handle sharing it. Move and PunchScale hold their transform by
 * reference, so it must outlive every call of the closure.
 */
#include "engine/Tween.h"

#include "engine/GameObject.h"
#include "engine/PropertyTween.h"
#include "engine/RecyclingAllocator.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

namespace {

// Where a punch stands at a share of its way, as a multiple of the punch: `vibrato` swings out
// and back, each half swing a hump of a sine, the humps dying down evenly to nothing at the end.
// The humps back past the start are scaled by the elasticity.
float PunchSwing(float share, int vibrato, float elasticity) {
    // Exactly 0 at both ends, so a punched value starts and finishes on its resting value.
    if (share <= 0 || share >= 1) return 0;
    const int halfSwings = 2 * std::max(vibrato, 1);
    const float along = share * static_cast<float>(halfSwings);
    const int half = std::min(static_cast<int>(along), halfSwings - 1);
    // With vibrato 2 there are 4 half swings; share 0.375 lies 1.5 along, in half swing 1, at the
    // top of its hump. The damping is 0.75, so elasticity 0.5 gives -0.375.
    const float dyingDown = 1 - static_cast<float>(half) / static_cast<float>(halfSwings);
    const float hump = std::sin((along - static_cast<float>(half)) * std::numbers::pi_v<float>);
    const bool backPastStart = half % 2 == 1;
    return backPastStart ? -hump * dyingDown * std::clamp(elasticity, 0.0f, 1.0f)
                         : hump * dyingDown;
}

} // namespace

Tween::Tween(std::shared_ptr<PropertyTween> made)
    : TweenHandle(std::move(made)) {}

Tween Tween::Run(std::shared_ptr<PropertyTween> made) {
    // The manager must exist by now. It is given the tween before `made` is moved into the handle,
    // which would leave the pointer empty.
    TweenManager::Instance()->Add(made);
    return Tween(std::move(made));
}

Tween Tween::Move(Transform& transform, Vector3 target, float duration) {
    auto made = MakeRecycled<PropertyTween>(
        duration, [&transform, target, start = std::optional<Vector3>()](float eased) mutable {
            // The start is read at the first update, not when the tween is made, so movement in
            // between is taken into account.
            if (!start) start = transform.Position();
            transform.SetPosition(Vector3::LerpUnclamped(*start, target, eased));
        });
    made->SetTarget(transform.GetGameObject());
    return Run(std::move(made));
}

Tween Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
    auto made = MakeRecycled<PropertyTween>(
        duration, [&transform, punch, vibrato, elasticity,
                   start = std::optional<Vector3>()](float eased) mutable {
            if (!start) start = transform.LocalScale();
            // Each update works from the kept start, not the present scale, so swings do not pile
            // up.
            transform.SetLocalScale(*start + punch * PunchSwing(eased, vibrato, elasticity));
        });
    made->SetTarget(transform.GetGameObject());
    return Run(std::move(made));
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> setter) {
    return Run(MakeRecycled<PropertyTween>(
        duration, [from, to, setter = std::move(setter),
                   written = std::optional<int>()](float eased) mutable {
            // In double, since a float cannot hold every int beyond 16777216.
            const double value = std::lerp(static_cast<double>(from), static_cast<double>(to),
                                           static_cast<double>(eased));
            const int rounded = static_cast<int>(std::lround(value));
            // The setter hears only changes: from 0 to 10, shares 0.26 and 0.34 both round to 3
            // and call it once. `written` starts empty, so the first update always calls it.
            if (written == rounded) return;
            written = rounded;
            setter(rounded);
        }));
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Run(
        MakeRecycled<PropertyTween>(duration, [from, to, setter = std::move(setter)](float eased) {
            setter(std::lerp(from, to, eased));
        }));
}

Tween& Tween::SetEase(Ease ease) {
    // A handle without a tween ignores the ease, and the chain goes on.
    if (state) static_cast<PropertyTween&>(*state).SetEase(ease);
    return *this;
}

} // namespace engine
