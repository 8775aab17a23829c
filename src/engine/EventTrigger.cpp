/*
 * Passes each pointer hook on to its own listener list, dropping the event's positions.
 */
#include "engine/EventTrigger.h"

namespace engine {

CallbackList<>& EventTrigger::On(EventTriggerType type) {
    // PointerClick is 2, the last of three slots; another type needs a longer array.
    return entries[static_cast<std::size_t>(type)];
}

void EventTrigger::OnPointerDown(const PointerEvent& /*event*/) {
    On(EventTriggerType::PointerDown).Invoke();
}

void EventTrigger::OnPointerUp(const PointerEvent& /*event*/) {
    On(EventTriggerType::PointerUp).Invoke();
}

void EventTrigger::OnPointerClick(const PointerEvent& /*event*/) {
    On(EventTriggerType::PointerClick).Invoke();
}

} // namespace engine
