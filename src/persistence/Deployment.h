#pragma once

#include "engine/Singleton.h"

#include <string>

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
// too: a document that is missing would only show when a player asks to read it.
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

private:
    std::string codecKey;
    std::string codecIv;
    std::string privacyPolicyURL;
};

} // namespace td
