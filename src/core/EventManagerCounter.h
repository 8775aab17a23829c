#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"

#include <cstdint>
#include <limits>

namespace td {

// The brake on runaway chains of events: every fire on every bus, untyped and typed, counts
// here, and once a frame has seen 400 of them the buses drop the rest of that frame's fires.
// It is a scene object, "EventManagerCounter", made the first time a bus fires; its update
// clears the count before anything else updates, so each frame starts again at 0.
//
// Nobody else may destroy it. Should it be destroyed all the same, it keeps counting until it
// goes at the end of the frame and the next fire makes a new one. A new scene gets its own.
class EventManagerCounter final : public engine::Behaviour,
                                  public engine::Singleton<EventManagerCounter> {
public:
    static constexpr const char* kObjectName = "EventManagerCounter";
    // First in every pass, so that the whole of a frame's updates count against one limit.
    static constexpr int kExecutionOrder = std::numeric_limits<int>::min();
    static constexpr std::int32_t kDeadLoopFires = 400;

    // The current scene's counter, made on first use; null only while no scene exists.
    static EventManagerCounter* Instance();

    // Counts one fire and answers whether this frame has now reached the limit.
    bool IsDeadLoop();

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void Update() override;

    std::int32_t fireCount = 0;
};

} // namespace td
