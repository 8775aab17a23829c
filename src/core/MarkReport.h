#pragma once

#include <functional>
#include <string_view>

namespace td {

// The diagnostic marks of faults the game survives (a duplicate registration, a window called
// in the wrong state, ...). They belong to analytics, which is no layer this one may call: it
// hands itself in as the sink while it runs. Before that (it does not start before the
// player's privacy consent) the marks are written to the log, each distinct text once a run;
// the sink keeps its own count of what it has sent.
class MarkReport final {
public:
    using Sink = std::function<void(std::string_view text)>;

    static void Send(std::string_view text);

    // Every mark from now on goes to `sink` instead of the log, until ClearSink.
    static void SetSink(Sink sink);
    static void ClearSink();
};

} // namespace td
