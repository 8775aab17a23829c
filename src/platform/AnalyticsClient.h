#pragma once

#include "platform/HttpEndpoint.h"

#include <map>
#include <optional>
#include <string>

namespace td {

// The client of the outside analytics service, as its SDK presents itself: told where its
// service is, started with the game's client id, channel and version, given the user id, it
// tracks events with properties. It holds nothing and sends nothing before it is started, since
// analytics may only begin after the player's privacy consent. A crash-report service is
// started beside it.
class AnalyticsClient {
public:
    using Properties = std::map<std::string, std::string>;

    virtual ~AnalyticsClient() = default;

    // Where the tracked events are delivered; none keeps them on the device. Takes effect at
    // Start.
    virtual void DeliverTo(std::optional<HttpEndpoint> endpoint) = 0;
    // `deliver` lets the tracked events leave the device at all once a service is named; false
    // keeps them whatever DeliverTo said. A client is started once.
    virtual void Start(const std::string& clientId, const std::string& channel,
                       const std::string& version, bool deliver) = 0;
    // The user the events after this call are tracked under.
    virtual void SetUserId(const std::string& userId) = 0;
    // True once the event is stored, to be delivered by the client; false when it could not be
    // (not started, or the storage refused it), and then the caller still has to keep it.
    virtual bool Track(const std::string& event, const Properties& properties) = 0;
    virtual void StartCrashReport() = 0;
};

} // namespace td
