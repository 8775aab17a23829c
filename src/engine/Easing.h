#pragma once

#include "engine/Ease.h"

namespace engine {

// The maths of the easing curves: how far along its change a tween is when a share `t` of its
// time has passed. Every curve is exactly 0 at the start and exactly 1 at the end, so a tween's
// last step lands on its end value whatever its curve; in between, Back and Elastic may leave
// [0, 1] for a moment.
class Easing final {
public:
    // What a tween follows when nobody picks a curve for it.
    static constexpr Ease kDefault = Ease::OutQuad;

    // `t` below 0 counts as 0 and above 1 as 1.
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
