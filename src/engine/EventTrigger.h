#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

#include <array>

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

// Listeners for the pointer on an object that is no button: a touch area that reacts as the
// finger goes down, a card that reacts to a click. Like a button it is reached through a
// raycast target on its object or below it.
class EventTrigger final : public Component, public PointerHandler {
public:
    // The listeners of one kind of pointer event.
    CallbackList<>& On(EventTriggerType type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::array<CallbackList<>, 3> entries;
};

} // namespace engine
