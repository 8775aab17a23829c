#pragma once

#include "engine/Singleton.h"
#include "persistence/ADUnitSetting.h"
#include "platform/HttpEndpoint.h"
#include "platform/PublisherLoginScript.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace td {

// The settings fixed per build of the game, kept in "deployment.json" in the data folder and
// never in code. They are read once, when the game starts, and checked then: a wrong codec key
// would not fail anywhere, it would only make every save entry unreadable, so it must stop the
// start with one clear line instead.
//
// The codec key and IV are the same for every install of a build; changing either one makes
// every save written before unreadable. The privacy policy's address is checked at the start
// too: a document that is missing would only show when a player asks to read it. So are the
// analytics settings: a wrong client id or test-device id would only show as records that never
// arrive, or as a developer's phone that sends them; and the store id, which would only show as a
// store page that does not open. The two ad networks' ladders of ad units
// are checked too: a unit id of the wrong form, or prices out of order, would only show as ads
// that never fill or a waterfall that climbs the wrong way. So is the login service's id.
class Deployment final : public engine::Singleton<Deployment> {
public:
    static constexpr const char* kFile = "deployment";

    // Throws engine::DataError naming the file and the field that is missing or wrong.
    explicit Deployment(const engine::Resources& resources);

    // The stored-text codec's key: 32 ASCII letters and digits, used as its own 32 bytes.
    const std::string& CodecKey() const { return codecKey; }
    // The codec's IV: the 16 bytes its Base64 setting stands for.
    const std::string& CodecIv() const { return codecIv; }
    // Where the privacy policy is read: the https: address of the setting, or the file: address
    // of the document it names in the data folder, wherever that folder is on this machine.
    const std::string& PrivacyPolicyURL() const { return privacyPolicyURL; }
    // The analytics service's id of this game: 18 lowercase letters and digits.
    const std::string& AnalyticsClientId() const { return analyticsClientId; }
    // The developers' two devices, whose records never leave them: each id is 32 lowercase
    // hexadecimal digits, as the device reports its unique identifier.
    const std::array<std::string, 2>& TestDeviceIds() const { return testDeviceIds; }
    // Where the analytics client delivers its records; none keeps them on the device. Only plain
    // http: is spoken, so an https: setting stops the start rather than sending nothing.
    const std::optional<HttpEndpoint>& AnalyticsEndpoint() const { return analyticsEndpoint; }

    // The game's id in the publisher's store app: 6 decimal digits, the end of its page's link.
    const std::string& StoreGameId() const { return storeGameId; }

    // The ad units of the YLH network, highest price first: 48 ids of 16 decimal digits.
    const std::vector<ADUnitSetting>& YLHADUnits() const { return ylhADUnits; }
    // The ad units of the KS network, highest price first: 28 ids of 11 decimal digits.
    const std::vector<ADUnitSetting>& KSADUnits() const { return ksADUnits; }

    // The game's id with the publisher's login service: 5 decimal digits.
    const std::string& LoginServiceId() const { return loginServiceId; }
    // How the stand-in of that service answers unless the command line says otherwise.
    const PublisherLoginScript& LoginScript() const { return loginScript; }

private:
    std::string codecKey;
    std::string codecIv;
    std::string privacyPolicyURL;
    std::string analyticsClientId;
    std::array<std::string, 2> testDeviceIds;
    std::optional<HttpEndpoint> analyticsEndpoint;
    std::string storeGameId;
    std::vector<ADUnitSetting> ylhADUnits;
    std::vector<ADUnitSetting> ksADUnits;
    std::string loginServiceId;
    PublisherLoginScript loginScript;
};

} // namespace td
