#pragma once

#include "engine/Delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

// Handlers called in the order they were added, each found again by its delegate. Adding the
// same handler twice calls it twice, and taking it out takes out one of them. A call walks the
// list as it was when the call began, so a handler that takes itself out does not stop the rest.
template <class... Args> class DelegateList final {
public:
    using Handler = Delegate<Args...>;

    void Add(const Handler& handler) { handlers.push_back(handler); }
    // Nothing happens for a handler that is not in the list.
    void Remove(const Handler& handler) {
        const auto found = std::ranges::find(handlers, handler);
        if (found != handlers.end()) handlers.erase(found);
    }
    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return handlers.empty(); }

    void Invoke(Args... args) const {
        const std::vector<Handler> now = handlers;
        for (const Handler& handler : now) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

} // namespace engine
