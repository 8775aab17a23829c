/*
 * Checks that the deployment settings are read from deployment.json and that a malformed codec key
 * or IV is refused while loading. The tests write a settings file into a temporary folder, build a
 * Deployment from it, and look at the bytes it hands back or at the message of the error it
 * throws. One test loads the build's own data folder instead and asks only that nothing is thrown.
 */
#include "core/Deployment.h"

#include "engine/DataError.h"
#include "engine/Resources.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing::HasSubstr;

// The faulty keys below are cut from this one, so it has to keep to 32 ASCII letters and digits.
constexpr const char* kKey = "Vr7kQ2mX9pLs4TnB8wYc3HdJ6fZa1GuE";
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";

// The message a deployment file with `text` stops the start with; empty when it loads.
std::string ProblemWith(const std::string& text) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json") << text;
    const engine::Resources resources(folder.Path());
    try {
        const td::Deployment deployment(resources);
        return "";
    } catch (const engine::DataError& error) {
        return error.what();
    }
}

std::string Settings(const std::string& key, const std::string& iv) {
    return R"({"sKEY": ")" + key + R"(", "sIV": ")" + iv + R"("})";
}

TEST(Deployment, TheCodecSettingsAreReadAsTheirBytes) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json") << Settings(kKey, kIv);
    const engine::Resources resources(folder.Path());
    const td::Deployment deployment(resources);
    EXPECT_EQ(deployment.CodecKey(), kKey);
    // The length is given because the first byte is zero: without it the string would end there
    // and be empty. The escapes are octal, so \10 is 8 and \17 is 15.
    EXPECT_EQ(deployment.CodecIv(), std::string("\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17", 16));
}

TEST(Deployment, TheBuildsOwnSettingsLoad) {
    const engine::Resources resources(engine::Resources::LocateDataFolder(std::nullopt));
    EXPECT_NO_THROW(td::Deployment{resources});
}

// A wrong key would not fail anywhere later: it would only make every save unreadable.
TEST(Deployment, AWrongCodecSettingStopsTheStartNamingIt) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const std::string key(kKey);
    // The key ending in 金 has 29 characters plus 3 bytes of UTF-8, 32 bytes in all, so a check of
    // the length alone would let it through. The last faulty IV likewise has 24 characters, but
    // without padding they stand for 18 bytes instead of 16.
    const Case cases[] = {
        {Settings(key.substr(1), kIv), "data/deployment.json: at /sKEY: expected 32 ASCII"},
        {Settings(key + "x", kIv), "at /sKEY: expected 32 ASCII letters and digits"},
        {Settings(key.substr(1) + "-", kIv), "at /sKEY: expected 32 ASCII letters and digits"},
        {Settings(key.substr(3) + "金", kIv), "at /sKEY: expected 32 ASCII letters and digits"},
        {Settings(kKey, "AAECAwQFBgcICQoL"), "at /sIV: expected 24 Base64 characters"},
        {Settings(kKey, "AAECAwQFBgcICQoLDA0ODw="), "at /sIV: expected 24 Base64 characters"},
        {Settings(kKey, "AAECAwQFBgcICQoLDA0ODxAR"), "at /sIV: expected 24 Base64 characters"},
        {R"({"sIV": "AAECAwQFBgcICQoLDA0ODw=="})", "at /sKEY: expected a text"},
        {R"({"sKEY": 5, "sIV": "AAECAwQFBgcICQoLDA0ODw=="})", "at /sKEY: expected a text"},
        {"[]", "data/deployment.json: expected an object of settings"},
    };
    for (const Case& c : cases) EXPECT_THAT(ProblemWith(c.text), HasSubstr(c.problem)) << c.text;
    // The unaltered pair loads, so the refusals above come from what each row changed.
    EXPECT_EQ(ProblemWith(Settings(kKey, kIv)), "");
}

} // namespace
