#pragma once

#include <functional>
#include <string>

namespace td {

// Where the analytics payloads go: the client of an outside analytics service, started once.
class AnalysisInterface {
public:
    virtual ~AnalysisInterface() = default;

    // Starts the service's client; `onReady` runs once it can take payloads.
    virtual void Init(std::function<void()> onReady) = 0;
    // Hands one payload over: true once the client holds it safely (stored, to be delivered
    // by the client), false when it could not take it, and then the caller keeps the payload's
    // records to hand them over again later.
    virtual bool Send(const std::string& data) = 0;
};

} // namespace td
