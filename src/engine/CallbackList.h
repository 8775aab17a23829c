#pragma once

#include <functional>
#include <vector>

namespace engine {

// The listeners of one interface event (a button's click, a trigger's pointer-down), called in
// the order they were added. Adding gives a token that takes the listener out again, so that a
// lambda, which cannot be compared, can still be removed.
class CallbackList final {
public:
    using Callback = std::function<void()>;
    using Token = int;

    Token Add(Callback callback);
    // Nothing happens for a token that is not in the list.
    void Remove(Token token);

    // Calls the listeners there are now: one added or removed by a listener counts from the next
    // call, so a listener that removes itself does not stop the others.
    void Invoke() const;

private:
    struct Entry {
        Token token;
        Callback callback;
    };

    std::vector<Entry> entries;
    Token nextToken = 1;
};

} // namespace engine
