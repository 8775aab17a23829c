#pragma once

#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

// What every tween and sequence shares behind its handle: a length of time, a place on it, an
// on-complete callback and the object whose life it is tied to. It is moved along by whoever
// runs it (the tween manager, or the sequence it sits in), one step to a given time at a time.
// The one rule that matters to callers: once killed, or once complete, nothing of it runs again.
class TweenState {
public:
    TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    virtual float Duration() const = 0;

    // Moves to `time` seconds after the beginning; the first call begins it. A time within the
    // engine's tolerance of the end is the end: the tween lands exactly on its end value, is
    // complete and runs its on-complete callback. A tween whose target has gone is killed instead.
    void AdvanceTo(double time);
    // Advances by one frame's `delta` from where it stands.
    void Elapse(float delta) { AdvanceTo(elapsed + delta); }

    // Harmless on a tween that is already complete or killed.
    virtual void Kill();
    bool IsActive() const { return !killed && !complete; }
    bool IsComplete() const { return complete; }
    bool HasBegun() const { return begun; }

    void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
    // Once `target` is destroyed or recycled the tween is killed before its next step, so that
    // nothing of it reaches the object, what went with it, or whoever has the object next.
    void SetTarget(GameObject& target);

    // A tween placed in a sequence is run by the sequence alone from then on.
    void MarkNested() { nested = true; }
    bool IsNested() const { return nested; }

    // Lets go of the callbacks and setters once nothing will run them any more, and of whatever
    // they hold with them (a handle to this very tween, say). Only called from outside a step.
    virtual void Release() { onComplete = nullptr; }

protected:
    // Shows the state at `time`, from 0 to Duration(); the last call is at exactly Duration().
    virtual void Render(double time) = 0;

private:
    bool IsTargetGone() const;
    void Complete();

    std::function<void()> onComplete;
    std::optional<Handle<const GameObject>> target;
    double elapsed = 0;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;
};

} // namespace engine
