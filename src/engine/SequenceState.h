#pragma once

#include "engine/RecyclingAllocator.h"
#include "engine/TweenState.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens, callbacks and waits. Appended items start where the timeline ends; a
// joined item starts with the item appended last and may stretch its segment. As the
// sequence's time passes an item's start the item is run, in the order the items were added,
// so a frame that crosses several of them still finishes each before the next one begins.
class SequenceState final : public TweenState {
public:
    void AppendInterval(float seconds);
    // A callback is an item with no length whose on-complete is the callback itself.
    void AppendCallback(std::function<void()> callback);
    void Append(std::shared_ptr<TweenState> item);
    void Join(std::shared_ptr<TweenState> item);

    float Duration() const override { return static_cast<float>(end); }
    // The items go with it: a killed sequence runs none of them any more.
    void Kill() override;
    void Release() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    void Render(double time) override;
    void Place(std::shared_ptr<TweenState> item, double start);

    // Recycled, like the sequence itself: a sequence is made for every arrow shot.
    std::vector<Item, RecyclingAllocator<Item>> items;
    // Where the segment that a Join joins begins, and where the timeline ends.
    double segmentStart = 0;
    double end = 0;
};

} // namespace engine
