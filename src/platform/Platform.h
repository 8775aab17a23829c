#pragma once

#include "engine/Singleton.h"
#include "platform/AnalyticsClient.h"
#include "platform/AndroidInterop.h"
#include "platform/URLOpener.h"

#include <memory>

namespace td {

// The services of the device beyond the engine that the game asks for: opening an address, the
// analytics service's client, and the phone's interop with the outside SDKs' plug-ins. The front
// end hands in the real ones it has; whatever it leaves out is a recording stand-in, so that a
// headless game and every test run without touching the desktop.
class Platform final : public engine::Singleton<Platform> {
public:
    struct Setup {
        // A RecordingURLOpener when none is given.
        std::unique_ptr<URLOpener> urlOpener;
        // A RecordingAnalyticsClient when none is given.
        std::unique_ptr<AnalyticsClient> analyticsClient;
    };

    explicit Platform(Setup setup);

    URLOpener& GetURLOpener() { return *urlOpener; }
    AnalyticsClient& GetAnalyticsClient() { return *analyticsClient; }
    AndroidInterop& GetInterop() { return interop; }

private:
    std::unique_ptr<URLOpener> urlOpener;
    std::unique_ptr<AnalyticsClient> analyticsClient;
    AndroidInterop interop;
};

} // namespace td
