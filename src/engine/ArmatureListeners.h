#pragma once

#include "engine/ArmatureEvent.h"
#include "engine/Delegate.h"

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
    void Deliver(const ArmatureEvent& event);

private:
    struct Entry {
        ArmatureEventType type;
        Listener listener;
        bool removed = false;
    };

    bool IsListening(ArmatureEventType type, const Listener& listener) const;
    void SweepRemoved();

    // While a delivery walks the list, one taken out is only marked, and swept when no delivery
    // is under way: an event then needs no copy of the list, and a unit that comes out of its
    // pool and listens again reuses the list's storage.
    std::vector<Entry> entries;
    int deliveries = 0;
};

} // namespace engine
