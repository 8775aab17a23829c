#include "engine/PropertyTween.h"

#include <algorithm>

namespace engine {

PropertyTween::PropertyTween(float length, Write writer)
    : duration(std::max(length, 0.0f))
    , write(std::move(writer)) {}

void PropertyTween::Render(double time) {
    // At the end `time` is exactly the duration, so the share is exactly 1 and so is its ease.
    const float share = time >= duration ? 1.0f : static_cast<float>(time / duration);
    if (write) write(Easing::Evaluate(ease, share));
}

void PropertyTween::Release() {
    TweenState::Release();
    write = nullptr;
}

} // namespace engine
