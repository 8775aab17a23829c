#pragma once

#include "analytics/AnalysisInterface.h"

#include <string>

namespace td {

class AnalyticsClient;

// The analytics interface of this edition: each payload goes out as one event of the outside
// analytics service, through that service's client. The channel is the one the game is made
// for, as the channel adaptor names it.
class AnalysisInterface_TAPTAP final : public AnalysisInterface {
public:
    // The name of the event every payload is tracked as, and of its one property.
    static constexpr const char* kGameData = "#gameData";

    AnalysisInterface_TAPTAP(AnalyticsClient& client, std::string channel);

    // Needs the deployment settings, the application and the install identifier: analytics
    // starts after the privacy consent, which makes the identifier.
    void Init(std::function<void()> onReady) override;
    bool Send(const std::string& data) override;

private:
    AnalyticsClient& client;
    std::string channel;
};

} // namespace td
