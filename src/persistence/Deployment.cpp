#include "persistence/Deployment.h"

#include "engine/DataError.h"
#include "engine/Resources.h"
#include "persistence/Aes256Cbc.h"
#include "persistence/Base64.h"
#include "persistence/CodecError.h"
#include "platform/URLOpener.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace td {

namespace {

const std::string kFileName = std::string(Deployment::kFile) + ".json";

std::string TextField(const nlohmann::json& settings, const char* name) {
    const auto found = settings.find(name);
    if (found == settings.end() || !found->is_string()) {
        throw engine::DataError::AtField(kFileName, std::string("/") + name, "expected a text");
    }
    return found->get<std::string>();
}

bool IsLowercaseLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsLowercaseHexDigit(char c) {
    return (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9');
}

std::string CodecKeyOf(const nlohmann::json& settings) {
    const std::string key = TextField(settings, "sKEY");
    const bool letterOrDigit = std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (key.size() != Aes256Cbc::kKeySize || !letterOrDigit) {
        throw engine::DataError::AtField(kFileName, "/sKEY",
                                         "expected 32 ASCII letters and digits");
    }
    return key;
}

std::string CodecIvOf(const nlohmann::json& settings) {
    const std::string text = TextField(settings, "sIV");
    const auto wrong = [] {
        return engine::DataError::AtField(kFileName, "/sIV",
                                          "expected 24 Base64 characters standing for 16 bytes");
    };
    try {
        std::string bytes = Base64::Decode(text);
        if (bytes.size() != Aes256Cbc::kBlockSize) throw wrong();
        return bytes;
    } catch (const CodecError&) {
        throw wrong();
    }
}

// A document of the data folder must be one: a path that climbs out of it, or names nothing,
// would only fail when the player asks to read the policy.
std::string PrivacyPolicyURLOf(const nlohmann::json& settings, const engine::Resources& resources) {
    const std::string setting = TextField(settings, "privacyPolicy");
    if (setting.starts_with("https:")) {
        if (URLOpener::IsOpenable(setting)) return setting;
    } else {
        const std::filesystem::path document = std::filesystem::path(setting).lexically_normal();
        const bool inside =
            document.is_relative() && !document.empty() && *document.begin() != "..";
        const std::filesystem::path file = resources.Root() / document;
        if (inside && std::filesystem::is_regular_file(file)) {
            return URLOpener::FileURL(std::filesystem::absolute(file).lexically_normal());
        }
    }
    throw engine::DataError::AtField(
        kFileName, "/privacyPolicy",
        "expected an https: address or a file in the data folder, such as "
        "\"Docs/privacy-policy.html\"");
}

std::string AnalyticsClientIdOf(const nlohmann::json& settings) {
    const std::string id = TextField(settings, "analyticsClientId");
    if (id.size() != 18 || !std::ranges::all_of(id, IsLowercaseLetterOrDigit)) {
        throw engine::DataError::AtField(kFileName, "/analyticsClientId",
                                         "expected 18 lowercase letters and digits");
    }
    return id;
}

std::array<std::string, 2> TestDeviceIdsOf(const nlohmann::json& settings) {
    const auto found = settings.find("testDeviceIds");
    const auto isDeviceId = [](const nlohmann::json& id) {
        return id.is_string() && id.get_ref<const std::string&>().size() == 32 &&
               std::ranges::all_of(id.get_ref<const std::string&>(), IsLowercaseHexDigit);
    };
    if (found == settings.end() || !found->is_array() || found->size() != 2 ||
        !std::ranges::all_of(*found, isDeviceId)) {
        throw engine::DataError::AtField(
            kFileName, "/testDeviceIds",
            "expected a list of two ids of 32 lowercase hexadecimal digits each");
    }
    return {(*found)[0].get<std::string>(), (*found)[1].get<std::string>()};
}

std::optional<HttpEndpoint> AnalyticsEndpointOf(const nlohmann::json& settings) {
    if (!settings.contains("analyticsEndpoint")) return std::nullopt;
    const std::string address = TextField(settings, "analyticsEndpoint");
    if (address.starts_with("https:")) {
        throw engine::DataError::AtField(kFileName, "/analyticsEndpoint",
                                         "https is not supported; expected an http:// address");
    }
    std::optional<HttpEndpoint> endpoint = HttpEndpoint::Parse(address);
    if (!endpoint) {
        throw engine::DataError::AtField(
            kFileName, "/analyticsEndpoint",
            "expected an http:// address such as \"http://localhost:8080/collect\"");
    }
    return endpoint;
}

} // namespace

Deployment::Deployment(const engine::Resources& resources) {
    const nlohmann::json settings = resources.LoadJson(kFile);
    if (!settings.is_object()) {
        throw engine::DataError::InFile(kFileName, "expected an object of settings");
    }
    codecKey = CodecKeyOf(settings);
    codecIv = CodecIvOf(settings);
    privacyPolicyURL = PrivacyPolicyURLOf(settings, resources);
    analyticsClientId = AnalyticsClientIdOf(settings);
    testDeviceIds = TestDeviceIdsOf(settings);
    analyticsEndpoint = AnalyticsEndpointOf(settings);
}

} // namespace td
