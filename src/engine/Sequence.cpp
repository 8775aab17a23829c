/*
 * Builds a timeline through a handle that shares its state with the tween manager. Each addition
 * first asks Building whether the state can still take items, and a tween must also pass Adoptable
 * before the state places it. A refused addition logs an error and changes nothing, and the handle
 * is returned either way, so a chain of calls carries on.
 */
#include "engine/Sequence.h"

#include "engine/Log.h"
#include "engine/RecyclingAllocator.h"
#include "engine/SequenceState.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceState> made)
    : TweenHandle(std::move(made)) {}

Sequence Sequence::Create() {
    auto made = MakeRecycled<SequenceState>();
    TweenManager::Instance()->Add(made);
    return Sequence(std::move(made));
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* sequence = Building()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceState* sequence = Building()) sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Add(tween, &SequenceState::Append);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Add(tween, &SequenceState::Join);
}

Sequence& Sequence::Add(const Tween& tween, Placing place) {
    SequenceState* sequence = Building();
    // Adoptable is skipped when there is no sequence to add to, so one bad call logs one error.
    std::shared_ptr<TweenState> item = sequence ? Adoptable(tween) : nullptr;
    if (item) (sequence->*place)(std::move(item));
    return *this;
}

SequenceState* Sequence::Building() {
    if (!state) {
        Log::Error("A sequence was added to before it was created");
        return nullptr;
    }
    if (state->HasBegun()) {
        Log::Error("A sequence was added to after it had begun");
        return nullptr;
    }
    // The cast holds because Create makes the state as a SequenceState.
    return static_cast<SequenceState*>(state.get());
}

std::shared_ptr<TweenState> Sequence::Adoptable(const Tween& tween) {
    const std::shared_ptr<TweenState>& item = tween.state;
    if (!item) {
        Log::Error("An empty tween cannot go into a sequence");
        return nullptr;
    }
    // Placing an item marks it nested, so the same tween cannot be added twice.
    if (item->HasBegun() || item->IsNested() || !item->IsActive()) {
        Log::Error("A tween that runs already, or has run, cannot go into a sequence");
        return nullptr;
    }
    return item;
}

} // namespace engine
