#pragma once

#include "engine/Ease.h"
#include "engine/TweenHandle.h"
#include "engine/Vector3.h"

#include <functional>
#include <memory>

namespace engine {

class PropertyTween;
class Transform;

// A value changed over game time along an easing curve (out-quad unless told otherwise), made
// by one of the factories below and run by the tween manager: a tween made during a frame takes
// its first step in the next frame's update pass, and then one step a frame, in the order the
// tweens were made. Its last step lands exactly on its end value. A tween on a transform is tied
// to the transform's object: it goes on while the object is inactive and stops for good once it
// is destroyed.
class Tween final : public TweenHandle<Tween> {
public:
    // An empty handle, for a field that has no tween yet.
    Tween() = default;

    // Moves the transform's world position to `target`; it starts from wherever the object
    // stands when the tween begins, and keeps to world space even if a parent moves meanwhile.
    static Tween Move(Transform& transform, Vector3 target, float duration);

    // Pushes the local scale out by `punch` and lets it swing back and forth around where it
    // started, `vibrato` times, each swing smaller than the one before, ending exactly at the
    // start. Elasticity (0 to 1) scales the swings back past the start: at 0 the scale only ever
    // springs outwards and home, at 1 it swings inwards as far as it went out at that point.
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                            float elasticity);

    // Counts from `from` to `to`, calling `setter` each time the rounded value changes; the last
    // call is with `to`.
    static Tween Int(int from, int to, float duration, std::function<void(int)> setter);

    // Calls `setter` every step with the value between `from` and `to`; the last call is `to`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);

    Tween& SetEase(Ease ease);

private:
    explicit Tween(std::shared_ptr<PropertyTween> made);
    static Tween Run(std::shared_ptr<PropertyTween> made);
};

} // namespace engine
