/*
 * Sets up the device's services, filling in recording ones where the setup gives none, and
 * registers the simulated ad networks with the interop. Scripts arrive by value, get the setup's
 * stored changes applied, and are then handed on.
 */
#include "platform/Platform.h"

#include "engine/DataError.h"
#include "platform/RecordingAnalyticsClient.h"
#include "platform/RecordingURLOpener.h"
#include "platform/SimulatedAdNetwork.h"

#include <fmt/format.h>

namespace td {

Platform::Platform(Setup setup)
    : urlOpener(setup.urlOpener ? std::move(setup.urlOpener)
                                : std::make_unique<RecordingURLOpener>())
    , analyticsClient(setup.analyticsClient ? std::move(setup.analyticsClient)
                                            : std::make_unique<RecordingAnalyticsClient>())
    , adChanges(std::move(setup.adChanges))
    , loginChanges(std::move(setup.loginChanges)) {
    // Registers both plug-in classes with default scripts, so they exist even if UseAdNetworks is
    // not called again.
    UseAdNetworks({});
}

void Platform::UseAdNetworks(AdNetworkScripts scripts) {
    if (const auto problem = scripts.Apply(adChanges)) {
        throw engine::DataError("ad network settings: " + *problem);
    }
    for (const AdNetworkDialect& dialect :
         {AdNetworkDialect::Ylh(), AdNetworkDialect::Kuaishou()}) {
        // Refers into `scripts`, which ends with this call; the factory below therefore captures
        // copies.
        const AdNetworkScript& script = scripts.Of(dialect.name);
        interop.RegisterClass({fmt::format(kPluginClassPattern, dialect.name),
                               [dialect, script](AndroidInterop& owner) {
                                   return std::make_unique<SimulatedAdNetwork>(owner, dialect,
                                                                               script);
                               }});
    }
}

void Platform::UsePublisherLogin(PublisherLoginScript script) {
    if (const auto problem = script.Apply(loginChanges)) {
        throw engine::DataError("login settings: " + *problem);
    }
    // The whole login is replaced, so a start still waiting for its answer is dropped and the
    // start count begins again at 0.
    publisherLogin = PublisherLogin(std::move(script));
}

} // namespace td
