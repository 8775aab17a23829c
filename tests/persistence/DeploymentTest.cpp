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

// The analytics settings as JSON members, after the others.
constexpr const char* kAnalytics =
    R"("analyticsClientId": "a1b2c3d4e5f6g7h8i9", )"
    R"("testDeviceIds": ["0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210"])";

std::string Settings(const std::string& key, const std::string& iv,
                     const std::string& policy = kPolicy,
                     const std::string& analytics = kAnalytics) {
    return R"({"sKEY": ")" + key + R"(", "sIV": ")" + iv + R"(", "privacyPolicy": )" + policy +
           ", " + analytics + "}";
}

std::string WithAnalytics(const std::string& analytics) {
    return Settings(kKey, kIv, kPolicy, analytics);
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

TEST(Deployment, TheAnalyticsSettingsAreRead) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json")
        << WithAnalytics(std::string(kAnalytics) +
                         R"(, "analyticsEndpoint": "http://records.example.invalid:8080/in")");
    const engine::Resources resources(folder.Path());
    const td::Deployment deployment(resources);
    EXPECT_EQ(deployment.AnalyticsClientId(), "a1b2c3d4e5f6g7h8i9");
    EXPECT_EQ(deployment.TestDeviceIds()[0], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(deployment.TestDeviceIds()[1], "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(deployment.AnalyticsEndpoint(),
              (td::HttpEndpoint{"records.example.invalid", "8080", "/in"}));

    std::ofstream(folder.Path() / "deployment.json") << Settings(kKey, kIv);
    EXPECT_EQ(td::Deployment(resources).AnalyticsEndpoint(), std::nullopt)
        << "records stay on the device unless the build names where they go";
}

// A wrong client id or test-device id fails nowhere later: records would only never arrive, or a
// developer's phone would send its own.
TEST(Deployment, AWrongAnalyticsSettingStopsTheStartNamingIt) {
    struct Case {
        std::string analytics;
        const char* problem;
    };
    const std::string devices =
        R"("testDeviceIds": ["0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210"])";
    const std::string client = R"("analyticsClientId": "a1b2c3d4e5f6g7h8i9", )";
    const std::string valid = client + devices;
    const std::string id = "0123456789abcdef0123456789abcdef";
    const auto devicesOf = [&client](const std::string& list) {
        return client + R"("testDeviceIds": )" + list;
    };
    const char* const clientProblem =
        "at /analyticsClientId: expected 18 lowercase letters and digits";
    const char* const devicesProblem =
        "at /testDeviceIds: expected a list of two ids of 32 lowercase hexadecimal digits";
    const char* const endpointProblem = "at /analyticsEndpoint: expected an http:// address";
    const Case cases[] = {
        {devices, "at /analyticsClientId: expected a text"},
        {R"("analyticsClientId": 5, )" + devices, "at /analyticsClientId: expected a text"},
        {R"("analyticsClientId": "a1b2c3d4e5f6g7h8i", )" + devices, clientProblem},
        {R"("analyticsClientId": "a1b2c3d4e5f6g7h8i90", )" + devices, clientProblem},
        {R"("analyticsClientId": "A1b2c3d4e5f6g7h8i9", )" + devices, clientProblem},
        {R"("analyticsClientId": "a1b2c3d4e5f6g7h8-9", )" + devices, clientProblem},
        {client.substr(0, client.size() - 2), devicesProblem},
        {devicesOf(R"("0123456789abcdef0123456789abcdef")"), devicesProblem},
        {devicesOf("[\"" + id + "\"]"), devicesProblem},
        {devicesOf("[\"" + id + "\", \"" + id + "\", \"" + id + "\"]"), devicesProblem},
        {devicesOf("[\"" + id + "\", \"" + id.substr(1) + "\"]"), devicesProblem},
        {devicesOf("[\"" + id + "\", \"" + id + "0\"]"), devicesProblem},
        {devicesOf("[\"" + id + "\", \"0123456789ABCDEF0123456789abcdef\"]"), devicesProblem},
        {devicesOf("[\"" + id + "\", \"0123456789abcdeg0123456789abcdef\"]"), devicesProblem},
        {devicesOf("[\"" + id + "\", 5]"), devicesProblem},
        {valid + R"(, "analyticsEndpoint": 80)", "at /analyticsEndpoint: expected a text"},
        {valid + R"(, "analyticsEndpoint": "https://records.example.invalid/in")",
         "at /analyticsEndpoint: https is not supported; expected an http:// address"},
        {valid + R"(, "analyticsEndpoint": "records.example.invalid/in")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://:8080/in")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://host:0/in")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://host:65536/in")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://host:80x/in")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://user:secret@host/in")", endpointProblem},
        {valid + R"(, "analyticsEndpoint": "http://host/a b")", endpointProblem},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(ProblemWith(WithAnalytics(c.analytics)), HasSubstr(c.problem)) << c.analytics;
    }
    EXPECT_EQ(ProblemWith(WithAnalytics(valid)), "");
    EXPECT_EQ(ProblemWith(WithAnalytics(valid + R"(, "analyticsEndpoint": "http://127.0.0.1/")")),
              "");
}

} // namespace
