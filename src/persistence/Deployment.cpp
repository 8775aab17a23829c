/*
 * Reads the build's settings file once and turns it into typed, checked fields. The constructor
 * loads the JSON and hands it to one helper per setting; the helper looks up its own key, checks
 * the value and returns it, or throws a DataError naming the file and the field. The first bad
 * setting therefore ends construction, so a Deployment that exists holds only values that passed.
 * The analytics endpoint and the login script may be left out; the other settings are required.
 */
#include "persistence/Deployment.h"

#include "engine/DataError.h"
#include "engine/Resources.h"
#include "persistence/Aes256Cbc.h"
#include "persistence/Base64.h"
#include "persistence/CodecError.h"
#include "platform/URLOpener.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <set>

namespace td {

namespace {

const std::string kFileName = std::string(Deployment::kFile) + ".json";

// A missing key and a value of another type end in the same error: a bare number is not turned
// into a text. The name must be a top-level key, since the error's path is just "/" and the name.
std::string TextField(const nlohmann::json& settings, const char* name) {
    const auto found = settings.find(name);
    if (found == settings.end() || !found->is_string()) {
        throw engine::DataError::AtField(kFileName, std::string("/") + name, "expected a text");
    }
    return found->get<std::string>();
}

// Compares ranges directly, so the answer does not depend on the C locale as isalnum's does.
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
    // The length comes from the cipher's own constant, so a key accepted here also passes the size
    // check in Aes256Cbc; one of 31 characters stops the start instead of the first encryption.
    if (key.size() != Aes256Cbc::kKeySize || !letterOrDigit) {
        throw engine::DataError::AtField(kFileName, "/sKEY",
                                         "expected 32 ASCII letters and digits");
    }
    return key;
}

// Sixteen bytes encode to 4 * ((16 + 2) / 3) = 24 characters. Text that is not Base64 and Base64
// of another length are reported alike.
std::string CodecIvOf(const nlohmann::json& settings) {
    const std::string text = TextField(settings, "sIV");
    const auto wrong = [] {
        return engine::DataError::AtField(kFileName, "/sIV",
                                          "expected 24 Base64 characters standing for 16 bytes");
    };
    try {
        std::string bytes = Base64::Decode(text);
        // This DataError passes the handler below untouched: CodecError is final, so nothing else
        // can be caught as one.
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
    // An https: setting that cannot be opened is not tried as a file; it goes straight to the
    // shared error at the end.
    if (setting.starts_with("https:")) {
        if (URLOpener::IsOpenable(setting)) return setting;
    } else {
        // Normalising first folds inner ".." parts, so looking at the first part is enough:
        // "Docs/../../a.html" becomes "../a.html" and is refused, while "Docs/../a.html" becomes
        // "a.html" and may pass. The empty test must precede the dereference of begin().
        const std::filesystem::path document = std::filesystem::path(setting).lexically_normal();
        const bool inside =
            document.is_relative() && !document.empty() && *document.begin() != "..";
        // Joining an absolute path would drop the root altogether, which is why the inside test
        // comes before the disk is asked.
        const std::filesystem::path file = resources.Root() / document;
        if (inside && std::filesystem::is_regular_file(file)) {
            // The data folder's root may be a relative path, and a file: address needs a full one.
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
    // The type test has to come first, because get_ref throws the JSON library's own error on
    // anything but a string.
    const auto isDeviceId = [](const nlohmann::json& id) {
        return id.is_string() && id.get_ref<const std::string&>().size() == 32 &&
               std::ranges::all_of(id.get_ref<const std::string&>(), IsLowercaseHexDigit);
    };
    // The checks run left to right: found is dereferenced only once it is known to exist, and the
    // exact size of 2 is what the indexing in the return relies on.
    if (found == settings.end() || !found->is_array() || found->size() != 2 ||
        !std::ranges::all_of(*found, isDeviceId)) {
        throw engine::DataError::AtField(
            kFileName, "/testDeviceIds",
            "expected a list of two ids of 32 lowercase hexadecimal digits each");
    }
    return {(*found)[0].get<std::string>(), (*found)[1].get<std::string>()};
}

std::optional<HttpEndpoint> AnalyticsEndpointOf(const nlohmann::json& settings) {
    // Only an absent key means no endpoint. A key that is present but null, empty or malformed
    // stops the start.
    if (!settings.contains("analyticsEndpoint")) return std::nullopt;
    const std::string address = TextField(settings, "analyticsEndpoint");
    // Tested ahead of Parse so that an https address gets a message naming the real problem.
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

// The shape every ad network's ladder must have: so many units, ids of so many decimal digits.
struct LadderShape {
    const char* field;
    std::size_t units;
    std::size_t idDigits;
};

// The unit counts are exact, not limits: 47 or 49 units under ylhADUnits are both refused, so
// adding a unit to the settings means changing the count here too.
constexpr LadderShape kYLHLadder{"ylhADUnits", 48, 16};
constexpr LadderShape kKSLadder{"ksADUnits", 28, 11};

// Where in the file a ladder, or one unit of it, stands.
std::string LadderField(const LadderShape& shape) {
    return fmt::format("/{0}", shape.field);
}

// The index counts from zero, as in a JSON pointer: the third YLH unit is "/ylhADUnits/2".
std::string UnitField(const LadderShape& shape, std::size_t index) {
    return fmt::format("/{0}/{1}", shape.field, index);
}

// The id must be a JSON text. A number is refused even with the right digits, and leading zeros
// count towards the length and are kept.
bool IsDecimalId(const nlohmann::json& id, std::size_t digits) {
    if (!id.is_string()) return false;
    const std::string& text = id.get_ref<const std::string&>();
    return text.size() == digits &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string StoreGameIdOf(const nlohmann::json& settings) {
    const auto found = settings.find("storeGameId");
    if (found == settings.end() || !IsDecimalId(*found, 6)) {
        throw engine::DataError::AtField(kFileName, "/storeGameId",
                                         "expected a text of 6 decimal digits");
    }
    return found->get<std::string>();
}

ADUnitSetting ADUnitOf(const nlohmann::json& unit, const LadderShape& shape, std::size_t index) {
    const auto wrong = [&shape, index](const std::string& expected) {
        return engine::DataError::AtField(kFileName, UnitField(shape, index), expected);
    };
    // Both keys must be known to exist before the lookups below, because operator[] on a const
    // JSON object has no defined result for a missing key.
    if (!unit.is_object() || !unit.contains("id") || !unit.contains("price")) {
        throw wrong("expected an ad unit {\"id\": ..., \"price\": ...}");
    }
    if (!IsDecimalId(unit["id"], shape.idDigits)) {
        throw wrong(fmt::format("expected an id of {0} decimal digits", shape.idDigits));
    }
    // The price is read as long long so that 3000000000 is seen to exceed an int instead of being
    // narrowed to one. A value such as 5.0 is not an integer to the JSON library and is refused.
    if (!unit["price"].is_number_integer() || unit["price"].get<long long>() < 0 ||
        unit["price"].get<long long>() > std::numeric_limits<int>::max()) {
        throw wrong("expected a price that is a whole number, 0 or more");
    }
    return {unit["id"].get<std::string>(), unit["price"].get<int>()};
}

// The waterfall walks a ladder by position, so the prices must fall from the first unit to the
// last, each one once; and two rungs with the same id would load the same unit twice.
void RequireLadderOrder(const std::vector<ADUnitSetting>& ladder, const LadderShape& shape) {
    std::set<std::string> ids;
    for (std::size_t index = 0; index < ladder.size(); ++index) {
        const std::string field = UnitField(shape, index);
        // Equal prices are refused too: 900, 700, 700 fails at index 2. The first unit has nothing
        // before it to compare with.
        if (index > 0 && ladder[index].price >= ladder[index - 1].price) {
            throw engine::DataError::AtField(
                kFileName, field, "expected a price below the one before: highest price first");
        }
        // insert reports false for an id already in the set, so the error points at the later of
        // the two units.
        if (!ids.insert(ladder[index].id).second) {
            throw engine::DataError::AtField(kFileName, field, "expected an id not used before");
        }
    }
}

std::vector<ADUnitSetting> ADLadderOf(const nlohmann::json& settings, const LadderShape& shape) {
    const auto found = settings.find(shape.field);
    if (found == settings.end() || !found->is_array() || found->size() != shape.units) {
        throw engine::DataError::AtField(
            kFileName, LadderField(shape),
            fmt::format("expected a list of {0} ad units", shape.units));
    }
    std::vector<ADUnitSetting> ladder;
    for (std::size_t index = 0; index < found->size(); ++index) {
        ladder.push_back(ADUnitOf((*found)[index], shape, index));
    }
    // The order is checked only after each unit has passed by itself, so it compares valid prices
    // and ids. The ladder keeps the file's order; nothing is sorted.
    RequireLadderOrder(ladder, shape);
    return ladder;
}

// The publisher's login service knows the game by five decimal digits; any other id would only
// show as a login that never lets a player in.
std::string LoginServiceIdOf(const nlohmann::json& settings) {
    const std::string id = TextField(settings, "loginServiceId");
    const bool digits = std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    if (id.size() != 5 || !digits) {
        throw engine::DataError::AtField(kFileName, "/loginServiceId", "expected 5 decimal digits");
    }
    return id;
}

// How the stand-in of the login answers by default: an object of its settings, each a number or
// a text, read as the command line's --login reads them.
PublisherLoginScript LoginScriptOf(const nlohmann::json& settings) {
    // Without a "login" object the script keeps the values it is constructed with.
    PublisherLoginScript script;
    const auto found = settings.find("login");
    if (found == settings.end()) return script;
    if (!found->is_object()) {
        throw engine::DataError::AtField(kFileName, "/login", "expected an object of settings");
    }
    for (const auto& [key, value] : found->items()) {
        // A text is taken as it stands, since dump would put quotes around it; 5 and "5" therefore
        // both reach Set as 5.
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Set returns a description when it refuses a setting, and that becomes the error's
        // message, placed at the offending key.
        if (const auto problem = script.Set(key, text)) {
            throw engine::DataError::AtField(kFileName, "/login/" + key, *problem);
        }
    }
    return script;
}

} // namespace

Deployment::Deployment(const engine::Resources& resources) {
    const nlohmann::json settings = resources.LoadJson(kFile);
    // Without this test a file holding, say, a list would be reported as one lacking its sKEY
    // field.
    if (!settings.is_object()) {
        throw engine::DataError::InFile(kFileName, "expected an object of settings");
    }
    // The helpers do not depend on each other's results; their order only decides which of several
    // bad settings is reported first.
    codecKey = CodecKeyOf(settings);
    codecIv = CodecIvOf(settings);
    privacyPolicyURL = PrivacyPolicyURLOf(settings, resources);
    analyticsClientId = AnalyticsClientIdOf(settings);
    testDeviceIds = TestDeviceIdsOf(settings);
    analyticsEndpoint = AnalyticsEndpointOf(settings);
    storeGameId = StoreGameIdOf(settings);
    ylhADUnits = ADLadderOf(settings, kYLHLadder);
    ksADUnits = ADLadderOf(settings, kKSLadder);
    loginServiceId = LoginServiceIdOf(settings);
    loginScript = LoginScriptOf(settings);
}

} // namespace td
