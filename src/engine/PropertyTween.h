#pragma once

#include "engine/Ease.h"
#include "engine/Easing.h"
#include "engine/TweenState.h"

#include <functional>

namespace engine {

// One value changed over time: each step `write` is given the eased share of the way, 0 at the
// start and exactly 1 on the last step (Back and Elastic curves pass beyond both for a while).
// A write that needs to know where the value started reads it on its first call, which is the
// tween's first step: a tween in a sequence starts from where the tweens before it left things,
// not from where things stood when it was made. The tween factories are all built on this.
class PropertyTween final : public TweenState {
public:
    using Write = std::function<void(float eased)>;

    PropertyTween(float duration, Write write);

    float Duration() const override { return duration; }
    void SetEase(Ease curve) { ease = curve; }
    void Release() override;

private:
    void Render(double time) override;

    float duration;
    Ease ease = Easing::kDefault;
    Write write;
};

} // namespace engine
