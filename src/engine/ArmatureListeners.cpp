#include "engine/ArmatureListeners.h"

#include <algorithm>

namespace engine {

void ArmatureListeners::Add(ArmatureEventType type, const Listener& listener) {
    const bool listening = std::ranges::any_of(entries, [&](const std::shared_ptr<Entry>& entry) {
        return entry->type == type && entry->listener == listener;
    });
    if (!listening) entries.push_back(std::make_shared<Entry>(type, listener));
}

void ArmatureListeners::Remove(ArmatureEventType type, const Listener& listener) {
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
        const bool match = entry->type == type && entry->listener == listener;
        if (match) entry->removed = true;
        return match;
    });
}

void ArmatureListeners::Deliver(const ArmatureEvent& event) const {
    const std::vector<std::shared_ptr<Entry>> listening = entries;
    for (const std::shared_ptr<Entry>& entry : listening) {
        if (!entry->removed && entry->type == event.type) entry->listener(event);
    }
}

} // namespace engine
