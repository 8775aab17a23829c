#include "engine/ArmatureListeners.h"

#include <algorithm>

namespace engine {

void ArmatureListeners::Add(ArmatureEventType type, const Listener& listener) {
    if (!IsListening(type, listener)) entries.push_back({type, listener});
}

void ArmatureListeners::Remove(ArmatureEventType type, const Listener& listener) {
    for (Entry& entry : entries) {
        if (entry.type == type && entry.listener == listener) entry.removed = true;
    }
    SweepRemoved();
}

void ArmatureListeners::Deliver(const ArmatureEvent& event) {
    ++deliveries;
    // Those added while it goes out lie beyond `count`: they hear from the next event on.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: a listener that adds another may move the list in memory while it runs.
        const Entry entry = entries[i];
        if (!entry.removed && entry.type == event.type) entry.listener(event);
    }
    --deliveries;
    SweepRemoved();
}

bool ArmatureListeners::IsListening(ArmatureEventType type, const Listener& listener) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) {
        return !entry.removed && entry.type == type && entry.listener == listener;
    });
}

void ArmatureListeners::SweepRemoved() {
    if (deliveries == 0) std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
}

} // namespace engine
