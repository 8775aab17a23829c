#pragma once

#include <string>

namespace engine {

enum class ArmatureEventType {
    // A frame event of the animation's data was crossed ("attackTrigger").
    FrameEvent,
    // A play of a set number of loops played its last one.
    Complete,
};

// What an armature tells its listeners: which animation raised it and, for a frame event, the
// event's name (empty for a completion).
struct ArmatureEvent {
    ArmatureEventType type = ArmatureEventType::FrameEvent;
    std::string animationName;
    std::string eventName;

    bool operator==(const ArmatureEvent&) const = default;
};

} // namespace engine
