#include "persistence/Deployment.h"

#include "engine/DataError.h"
#include "engine/Resources.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing::HasSubstr;

constexpr const char* kKey = "Vr7kQ2mX9pLs4TnB8wYc3HdJ6fZa1GuE";
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";

// The privacy setting as JSON.
constexpr const char* kPolicy = R"("https://example.invalid/privacy")";

// The message a deployment file with `text` stops the start with; empty when it loads. The data
// folder holds the document "Docs/policy.html" beside it.
std::string ProblemWith(const std::string& text) {
    support::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "Docs");
    std::ofstream(folder.Path() / "Docs/policy.html") << "<p>policy</p>";
    std::ofstream(folder.Path() / "deployment.json") << text;
    const engine::Resources resources(folder.Path());
    try {
        const td::Deployment deployment(resources);
        return "";
    } catch (const engine::DataError& error) {
        return error.what();
    }
}

std::string Settings(const std::string& key, const std::string& iv,
                     const std::string& policy = kPolicy) {
    return R"({"sKEY": ")" + key + R"(", "sIV": ")" + iv + R"(", "privacyPolicy": )" + policy + "}";
}

TEST(Deployment, TheCodecSettingsAreReadAsTheirBytes) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json") << Settings(kKey, kIv);
    const engine::Resources resources(folder.Path());
    const td::Deployment deployment(resources);
    EXPECT_EQ(deployment.CodecKey(), kKey);
    EXPECT_EQ(deployment.CodecIv(), std::string("\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17", 16));
}

TEST(Deployment, TheBuildsOwnSettingsLoad) {
    const engine::Resources resources(engine::Resources::LocateDataFolder(std::nullopt));
    EXPECT_NO_THROW(td::Deployment{resources});
}

// The shipped policy is a document of the data folder, opened from wherever the folder is.
TEST(Deployment, APrivacyDocumentOfTheDataFolderIsReadThroughItsFileAddress) {
    support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Docs");
    std::ofstream(folder.Path() / "Docs/policy.html") << "<p>policy</p>";
    std::ofstream(folder.Path() / "deployment.json")
        << Settings(kKey, kIv, R"("./Docs/policy.html")");
    const engine::Resources resources(folder.Path());
    const td::Deployment deployment(resources);
    EXPECT_EQ(deployment.PrivacyPolicyURL(),
              "file://" + (folder.Path() / "Docs/policy.html").generic_string());

    std::ofstream(folder.Path() / "deployment.json") << Settings(kKey, kIv, kPolicy);
    EXPECT_EQ(td::Deployment(resources).PrivacyPolicyURL(), "https://example.invalid/privacy");
}

// A policy that cannot be read must stop the start, not wait for a player to ask for it.
TEST(Deployment, APrivacyPolicyThatCannotBeReadStopsTheStart) {
    const char* const problem = "at /privacyPolicy: expected an https: address or a file in the "
                                "data folder";
    const char* const policies[] = {
        R"("Docs/missing.html")",           // no such document
        R"("Docs")",                        // a folder
        R"("../Docs/policy.html")",         // outside the data folder
        R"("Docs/../../Docs/policy.html")", // climbs out on the way
        R"("/etc/hostname")",               // a file of this machine, not of the game
        R"("")",
        R"("http://example.invalid/privacy")", // not https, so a path, and none
        R"("https://example.invalid/a b")",    // no address
    };
    for (const char* policy : policies) {
        EXPECT_THAT(ProblemWith(Settings(kKey, kIv, policy)), HasSubstr(problem)) << policy;
    }
    EXPECT_THAT(ProblemWith(Settings(kKey, kIv, "5")),
                HasSubstr("at /privacyPolicy: expected a text"));
    EXPECT_EQ(ProblemWith(Settings(kKey, kIv, R"("Docs/policy.html")")), "");
}

// A wrong key would not fail anywhere later: it would only make every save unreadable.
TEST(Deployment, AWrongCodecSettingStopsTheStartNamingIt) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const std::string key(kKey);
    const Case cases[] = {
        {Settings(key.substr(1), kIv), "data/deployment.json: at /sKEY: expected 32 ASCII"},
        {Settings(key + "x", kIv), "at /sKEY: expected 32 ASCII letters and digits"},
        {Settings(key.substr(1) + "-", kIv), "at /sKEY: expected 32 ASCII letters and digits"},
        {Settings(key.substr(3) + "金", kIv), "at /sKEY: expected 32 ASCII letters and digits"},
        {Settings(kKey, "AAECAwQFBgcICQoL"), "at /sIV: expected 24 Base64 characters"},
        {Settings(kKey, "AAECAwQFBgcICQoLDA0ODw="), "at /sIV: expected 24 Base64 characters"},
        {Settings(kKey, "AAECAwQFBgcICQoLDA0ODxAR"), "at /sIV: expected 24 Base64 characters"},
        {R"({"sIV": "AAECAwQFBgcICQoLDA0ODw==", "privacyPolicy": "https://a.invalid"})",
         "at /sKEY: expected a text"},
        {R"({"sKEY": 5, "sIV": "AAECAwQFBgcICQoLDA0ODw==", "privacyPolicy": "https://a.invalid"})",
         "at /sKEY: expected a text"},
        {"[]", "data/deployment.json: expected an object of settings"},
    };
    for (const Case& c : cases) EXPECT_THAT(ProblemWith(c.text), HasSubstr(c.problem)) << c.text;
    EXPECT_EQ(ProblemWith(Settings(kKey, kIv)), "");
}

} // namespace
