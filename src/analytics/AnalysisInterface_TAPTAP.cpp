#include "analytics/AnalysisInterface_TAPTAP.h"

#include "engine/Application.h"
#include "persistence/Deployment.h"
#include "persistence/GUIDManager.h"
#include "platform/AnalyticsClient.h"

namespace td {

AnalysisInterface_TAPTAP::AnalysisInterface_TAPTAP(AnalyticsClient& serviceClient,
                                                   std::string channelName)
    : client(serviceClient)
    , channel(std::move(channelName)) {}

void AnalysisInterface_TAPTAP::Init(std::function<void()> onReady) {
    const Deployment& deployment = *Deployment::Instance();
    // The client keeps no log of its own to switch off; where it delivers is the build's choice.
    client.DeliverTo(deployment.AnalyticsEndpoint());
    client.Start(deployment.AnalyticsClientId(), channel,
                 engine::Application::Instance()->Version(), true);
    client.SetUserId(GUIDManager::Instance()->GUID);
    onReady();
    client.StartCrashReport();
}

bool AnalysisInterface_TAPTAP::Send(const std::string& data) {
    return client.Track(kGameData, {{kGameData, data}});
}

} // namespace td
