#pragma once

#include "engine/Singleton.h"
#include "platform/AdNetworkScript.h"
#include "platform/AnalyticsClient.h"
#include "platform/AndroidInterop.h"
#include "platform/PublisherLogin.h"
#include "platform/RuntimePermissions.h"
#include "platform/URLOpener.h"

#include <memory>

namespace td {

// The services of the device beyond the engine that the game asks for: opening an address, the
// analytics service's client, the runtime permissions, and the phone's interop with the outside
// SDKs' plug-ins, among them the two simulated ad networks. The front end hands in the real ones it
// has; whatever it leaves out is a recording stand-in, so that a headless game and every test run
// without touching the desktop.
class Platform final : public engine::Singleton<Platform> {
public:
    struct Setup {
        // A RecordingURLOpener when none is given.
        std::unique_ptr<URLOpener> urlOpener;
        // A RecordingAnalyticsClient when none is given.
        std::unique_ptr<AnalyticsClient> analyticsClient;
        // Changes to what the simulated ad networks answer ("[network.]key=value,..."), made
        // over whatever scripts they are given.
        std::string adChanges;
        // Changes to how the publisher's login answers ("key=value,..."), made over the script it
        // is given.
        std::string loginChanges;
    };

    // The class name of a plug-in by its name, as the phone's interop knows it.
    static constexpr const char* kPluginClassPattern = "brightmoor.uabridge.{0}.PluginInstance";

    // Throws engine::DataError for changes to the ad networks that are no settings of theirs.
    explicit Platform(Setup setup);

    URLOpener& GetURLOpener() { return *urlOpener; }
    AnalyticsClient& GetAnalyticsClient() { return *analyticsClient; }
    AndroidInterop& GetInterop() { return interop; }
    RuntimePermissions& GetPermissions() { return permissions; }
    // The simulated ad networks answer as `scripts` say, with the setup's changes; a network
    // already in use keeps the script it was made with. Until then they play the defaults.
    void UseAdNetworks(AdNetworkScripts scripts);
    // The publisher's login answers as `script` says, with the setup's changes. Throws
    // engine::DataError for changes that are no settings of its own.
    void UsePublisherLogin(PublisherLoginScript script);
    PublisherLogin& GetPublisherLogin() { return publisherLogin; }

private:
    std::unique_ptr<URLOpener> urlOpener;
    std::unique_ptr<AnalyticsClient> analyticsClient;
    std::string adChanges;
    std::string loginChanges;
    AndroidInterop interop;
    PublisherLogin publisherLogin;
    RuntimePermissions permissions;
};

} // namespace td
