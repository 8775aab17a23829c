/*
 * Lays items out by start time and runs those that are due. Appending moves segmentStart up to the
 * old end, while joining reuses it, so starts never decrease along the list, and Render relies on
 * that order.
 */
#include "engine/SequenceState.h"

#include "engine/PropertyTween.h"
#include "engine/RecyclingAllocator.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void SequenceState::AppendInterval(float seconds) {
    // An interval is a segment too: after a 2-second tween and a 1-second wait, a joined
    // 1.5-second tween starts at 2 and moves the end from 3 to 3.5.
    segmentStart = end;
    end += std::max(seconds, 0.0f);
}

void SequenceState::AppendCallback(std::function<void()> callback) {
    auto call = MakeRecycled<PropertyTween>(0.0f, nullptr);
    call->SetOnComplete(std::move(callback));
    Append(std::move(call));
}

void SequenceState::Append(std::shared_ptr<TweenState> item) {
    segmentStart = end;
    end += item->Duration();
    Place(std::move(item), segmentStart);
}

void SequenceState::Join(std::shared_ptr<TweenState> item) {
    end = std::max(end, segmentStart + item->Duration());
    Place(std::move(item), segmentStart);
}

void SequenceState::Place(std::shared_ptr<TweenState> item, double start) {
    item->MarkNested();
    items.push_back({start, std::move(item)});
}

void SequenceState::Render(double time) {
    // A callback that kills the sequence kills the items after it too, so they do not run.
    for (const Item& item : items) {
        // No later item can start earlier, so the walk may stop here.
        if (time + Time::kTolerance < item.start) return;
        item.tween->AdvanceTo(std::max(time - item.start, 0.0));
    }
}

void SequenceState::Kill() {
    TweenState::Kill();
    for (const Item& item : items) item.tween->Kill();
}

void SequenceState::Release() {
    TweenState::Release();
    for (const Item& item : items) item.tween->Release();
    items.clear();
}

} // namespace engine
