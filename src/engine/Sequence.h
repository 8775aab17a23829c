#pragma once

#include "engine/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceState;
class Tween;

// Tweens, waits and callbacks laid end to end on one timeline, run by the tween manager like a
// tween: built in the frame it is made, it takes its first step in the next one. Its length is
// the sum of its segments; an item that is joined runs alongside the item appended before it
// and stretches that segment if it is longer. A callback runs on the first frame whose sequence
// time reaches its place (within the engine's tolerance): after a one-second wait, at 60 frames a
// second, that is the 60th frame after the one the sequence was made in. Killing the sequence
// kills all it holds.
// A sequence is built before it begins; additions after that are refused with an error.
class Sequence final : public TweenHandle<Sequence> {
public:
    // An empty handle, for a field that has no sequence yet.
    Sequence() = default;

    // A new, empty sequence, running from the next frame on.
    static Sequence Create();

    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // The tween is the sequence's from now on: it no longer runs on its own.
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);

private:
    using Placing = void (SequenceState::*)(std::shared_ptr<TweenState>);

    explicit Sequence(std::shared_ptr<SequenceState> made);

    Sequence& Add(const Tween& tween, Placing place);

    // The state to add to, or null (with the fault logged) when there is none or it has begun.
    SequenceState* Building();
    // The tween's state, or null (with the fault logged) when it cannot be taken in.
    std::shared_ptr<TweenState> Adoptable(const Tween& tween);
};

} // namespace engine
