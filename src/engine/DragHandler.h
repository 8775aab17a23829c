#pragma once

#include "engine/PointerEvent.h"

namespace engine {

// A component that follows the pointer when a press on its object (or below it) moves far
// enough to count as a drag: a scroll view moving its content. It hears the drag begin, every
// frame the pointer moves, and the drag end when the pointer comes up.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace engine
