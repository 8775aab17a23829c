#pragma once

#include "engine/TweenState.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class GameObject;
class Sequence;

// What callers keep of a tween or a sequence, by value, to query it or kill it later: a field
// such as a counter's tween, killed and replaced when the counter changes again. Copies share
// the one tween. An empty handle (the default, before anything is assigned) is neither active
// nor complete, and killing it, like killing a finished tween, does nothing.
template <class Self> class TweenHandle {
public:
    void Kill() {
        if (state) state->Kill();
    }
    bool IsActive() const { return state && state->IsActive(); }
    bool IsComplete() const { return state && state->IsComplete(); }
    float Duration() const { return state ? state->Duration() : 0; }

    // Runs once, on the step that reaches the end; never for a tween that is killed first.
    Self& OnComplete(std::function<void()> callback) {
        if (state) state->SetOnComplete(std::move(callback));
        return static_cast<Self&>(*this);
    }

    // Ties the tween to an object: once the object is destroyed the tween is killed before its
    // next step, so setters and callbacks that reach into the object never see it gone.
    Self& SetTarget(GameObject& target) {
        if (state) state->SetTarget(target);
        return static_cast<Self&>(*this);
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> made)
        : state(std::move(made)) {}

    std::shared_ptr<TweenState> state;

private:
    // A sequence takes its items' states.
    friend class Sequence;
};

} // namespace engine
