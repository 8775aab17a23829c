#include "platform/Platform.h"

#include "platform/RecordingAnalyticsClient.h"
#include "platform/RecordingURLOpener.h"

namespace td {

Platform::Platform(Setup setup)
    : urlOpener(setup.urlOpener ? std::move(setup.urlOpener)
                                : std::make_unique<RecordingURLOpener>())
    , analyticsClient(setup.analyticsClient ? std::move(setup.analyticsClient)
                                            : std::make_unique<RecordingAnalyticsClient>()) {}

} // namespace td
