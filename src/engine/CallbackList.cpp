/*
 * Keeps listeners in the order they were added and calls them from a copy, so a listener may add
 * or remove entries during the call.
 */
#include "engine/CallbackList.h"

#include <algorithm>

namespace engine {

CallbackList::Token CallbackList::Add(Callback callback) {
    entries.push_back({nextToken, std::move(callback)});
    return nextToken++;
}

void CallbackList::Remove(Token token) {
    std::erase_if(entries, [token](const Entry& entry) { return entry.token == token; });
}

void CallbackList::Invoke() const {
    const std::vector<Entry> now = entries;
    for (const Entry& entry : now) entry.callback();
}

} // namespace engine
