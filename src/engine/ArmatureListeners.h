#pragma once

#include "engine/ArmatureEvent.h"
#include "engine/Delegate.h"

#include <memory>
#include <vector>

namespace engine {

// Who hears an armature's events, by event type, in the order they started listening. A
// listener may start or stop listening, itself or another, while an event is delivered: one
// taken out is not called again, not even later in the same delivery, because a unit gone back
// to its pool must hear nothing more; one added hears from the next event on. Listening twice
// with the same listener to the same type counts once.
class ArmatureListeners final {
public:
    using Listener = Delegate<const ArmatureEvent&>;

    void Add(ArmatureEventType type, const Listener& listener);
    void Remove(ArmatureEventType type, const Listener& listener);
    void Deliver(const ArmatureEvent& event) const;

private:
    struct Entry {
        ArmatureEventType type;
        Listener listener;
        bool removed = false;
    };

    // Shared so that a delivery walking its own copy of the list sees a removal at once.
    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace engine
