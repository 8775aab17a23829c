/*
 * Reads the save codec's key and initialisation vector from the deployment settings when
 * constructed. Both must be texts of the exact size the cipher takes, and anything else throws a
 * DataError that names the field without repeating its value.
 */
#include "core/Deployment.h"

#include "engine/DataError.h"
#include "engine/Resources.h"
#include "persistence/Aes256Cbc.h"
#include "persistence/Base64.h"
#include "persistence/CodecError.h"

#include <algorithm>
#include <cctype>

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

// The key's characters serve directly as its bytes, with no decoding, so the text length must
// equal the cipher's key size.
std::string CodecKeyOf(const nlohmann::json& settings) {
    const std::string key = TextField(settings, "sKEY");
    // The cast matters because std::isalnum is undefined for a negative char, which a non-ASCII
    // byte can be.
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
    // Malformed Base64 and a wrong decoded length end in the same error. Sixteen bytes make six
    // groups of up to three, hence 24 characters with padding.
    try {
        std::string bytes = Base64::Decode(text);
        if (bytes.size() != Aes256Cbc::kBlockSize) throw wrong();
        return bytes;
    } catch (const CodecError&) {
        throw wrong();
    }
}

} // namespace

Deployment::Deployment(const engine::Resources& resources) {
    const nlohmann::json settings = resources.LoadJson(kFile);
    if (!settings.is_object()) {
        throw engine::DataError::InFile(kFileName, "expected an object of settings");
    }
    codecKey = CodecKeyOf(settings);
    codecIv = CodecIvOf(settings);
}

} // namespace td
