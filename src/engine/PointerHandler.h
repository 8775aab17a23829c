#pragma once

#include "engine/PointerEvent.h"

namespace engine {

// A component that hears the pointer go down on its object (or on a graphic below it), come up
// again, and click: come up over the same handler it went down on. Buttons and event triggers
// are such handlers, and a game behaviour that reacts to presses itself (a skill bar item)
// implements this too. Each override is optional.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    PointerHandler() = default;
};

} // namespace engine
