#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// Listeners called in the order they were added: a button's clicks, a trigger's pointer-downs,
// the log's subscribers. Adding gives a token that takes the listener out again, so that a
// lambda, which cannot be compared, can still be removed.
template <class... Args> class CallbackList final {
public:
    using Callback = std::function<void(Args...)>;
    using Token = int;

    Token Add(Callback callback) {
        entries.push_back({nextToken, std::move(callback)});
        return nextToken++;
    }

    // Nothing happens for a token that is not in the list.
    void Remove(Token token) {
        std::erase_if(entries, [token](const Entry& entry) { return entry.token == token; });
    }

    bool IsEmpty() const { return entries.empty(); }

    // Calls the listeners there are now: one added or removed by a listener counts from the next
    // call, so a listener that removes itself does not stop the others.
    void Invoke(Args... args) const {
        const std::vector<Entry> now = entries;
        for (const Entry& entry : now) entry.callback(args...);
    }

private:
    struct Entry {
        Token token;
        Callback callback;
    };

    std::vector<Entry> entries;
    Token nextToken = 1;
};

} // namespace engine
