#pragma once

#include "core/Eu_PlayADState.h"

#include <functional>

namespace td {

// What the win window asks of the rewarded ads for a multiplied reward. The ad layer answers
// it once it comes; until then the window has none, and so makes no offer.
class MoreMoneyAD {
public:
    using OnResult = std::function<void(Eu_PlayADState)>;

    virtual ~MoreMoneyAD() = default;
    // Whether an ad for a multiplied reward is offered in this visit.
    virtual bool IsOffered() = 0;
    // Asks the player for the ad at multiplier `rate`, and plays it; `onResult` hears how it went.
    virtual void Play(int rate, OnResult onResult) = 0;
    // An offer stood on screen and the player took the normal reward instead.
    virtual void OnSkip() = 0;
};

} // namespace td
