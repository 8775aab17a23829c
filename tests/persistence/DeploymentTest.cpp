#include "persistence/Deployment.h"

#include "engine/DataError.h"
#include "engine/Resources.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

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

// A ladder of `units` ad units as JSON: ids of `digits` digits, each its own, prices falling.
nlohmann::json Ladder(std::size_t units, std::size_t digits) {
    nlohmann::json ladder = nlohmann::json::array();
    for (std::size_t index = 0; index < units; ++index) {
        std::string id = std::to_string(index + 1);
        id.insert(0, digits - id.size(), '7');
        ladder.push_back({{"id", id}, {"price", static_cast<int>(100 * (units - index))}});
    }
    return ladder;
}

// The two ad ladders as JSON members, after the others.
std::string Ladders(const nlohmann::json& ylh = Ladder(48, 16),
                    const nlohmann::json& ks = Ladder(28, 11)) {
    return R"("ylhADUnits": )" + ylh.dump() + R"(, "ksADUnits": )" + ks.dump();
}

// The store id and the login settings as JSON members, around the ladders.
constexpr const char* kStore = R"("storeGameId": "204816")";
constexpr const char* kLogin = R"("loginServiceId": "40517")";

std::string Settings(const std::string& key, const std::string& iv,
                     const std::string& policy = kPolicy, const std::string& analytics = kAnalytics,
                     const std::string& ladders = Ladders(), const std::string& store = kStore,
                     const std::string& login = kLogin) {
    return R"({"sKEY": ")" + key + R"(", "sIV": ")" + iv + R"(", "privacyPolicy": )" + policy +
           ", " + analytics + ", " + store + ", " + ladders + ", " + login + "}";
}

std::string WithLogin(const std::string& login) {
    return Settings(kKey, kIv, kPolicy, kAnalytics, Ladders(), kStore, login);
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

TEST(Deployment, TheAdLaddersAreReadHighestPriceFirst) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json") << Settings(kKey, kIv);
    const engine::Resources resources(folder.Path());
    const td::Deployment deployment(resources);
    ASSERT_EQ(deployment.YLHADUnits().size(), 48u);
    ASSERT_EQ(deployment.KSADUnits().size(), 28u);
    EXPECT_EQ(deployment.YLHADUnits().front(), (td::ADUnitSetting{"7777777777777771", 4800}));
    EXPECT_EQ(deployment.KSADUnits().back(), (td::ADUnitSetting{"77777777728", 100}));
}

// The build's own ladders carry the prices the waterfall is tuned for.
TEST(Deployment, TheBuildsLaddersRunFromTheirTopPriceDownToNothing) {
    const engine::Resources resources(engine::Resources::LocateDataFolder(std::nullopt));
    const td::Deployment deployment(resources);
    EXPECT_EQ(deployment.YLHADUnits().front().price, 6000);
    EXPECT_EQ(deployment.YLHADUnits()[20].price, 2000);
    EXPECT_EQ(deployment.YLHADUnits()[21].price, 1800);
    EXPECT_EQ(deployment.KSADUnits().front().price, 2000);
    EXPECT_EQ(deployment.KSADUnits()[1].price, 1800);
    EXPECT_EQ(deployment.YLHADUnits().back().price, 0);
    EXPECT_EQ(deployment.KSADUnits().back().price, 0);
}

// A wrong unit id fails nowhere later: that rung would only never fill. Prices out of order
// would make the waterfall climb the wrong way.
TEST(Deployment, AWrongAdLadderStopsTheStartNamingTheUnit) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json& ylh, nlohmann::json& ks)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"a unit short", [](auto& ylh, auto&) { ylh.erase(47); },
         "at /ylhADUnits: expected a list of 48 ad units"},
        {"a unit more", [](auto&, auto& ks) { ks.push_back(ks[27]); },
         "at /ksADUnits: expected a list of 28 ad units"},
        {"no list", [](auto& ylh, auto&) { ylh = "1"; },
         "at /ylhADUnits: expected a list of 48 ad units"},
        {"a short id", [](auto& ylh, auto&) { ylh[3]["id"] = "777777777777777"; },
         "at /ylhADUnits/3: expected an id of 16 decimal digits"},
        {"a letter in the id", [](auto&, auto& ks) { ks[5]["id"] = "7777777777a"; },
         "at /ksADUnits/5: expected an id of 11 decimal digits"},
        {"a number for an id", [](auto&, auto& ks) { ks[0]["id"] = 77777777771; },
         "at /ksADUnits/0: expected an id of 11 decimal digits"},
        {"no price", [](auto& ylh, auto&) { ylh[2].erase("price"); },
         "at /ylhADUnits/2: expected an ad unit"},
        {"a fraction", [](auto& ylh, auto&) { ylh[47]["price"] = 0.5; },
         "at /ylhADUnits/47: expected a price that is a whole number, 0 or more"},
        {"a negative price", [](auto&, auto& ks) { ks[27]["price"] = -1; },
         "at /ksADUnits/27: expected a price that is a whole number, 0 or more"},
        {"a price twice", [](auto& ylh, auto&) { ylh[9]["price"] = ylh[8]["price"]; },
         "at /ylhADUnits/9: expected a price below the one before"},
        {"a price rising", [](auto&, auto& ks) { ks[1]["price"] = 5000; },
         "at /ksADUnits/1: expected a price below the one before"},
        {"an id twice", [](auto&, auto& ks) { ks[20]["id"] = ks[4]["id"]; },
         "at /ksADUnits/20: expected an id not used before"},
    };
    for (const Case& c : cases) {
        nlohmann::json ylh = Ladder(48, 16);
        nlohmann::json ks = Ladder(28, 11);
        c.spoil(ylh, ks);
        EXPECT_THAT(ProblemWith(Settings(kKey, kIv, kPolicy, kAnalytics, Ladders(ylh, ks))),
                    HasSubstr(c.problem))
            << c.what;
    }
    EXPECT_THAT(ProblemWith(Settings(kKey, kIv, kPolicy, kAnalytics, R"("ksADUnits": [])")),
                HasSubstr("at /ylhADUnits: expected a list of 48 ad units"));
}

// A store id of the wrong form would only show as a store page that never opens.
TEST(Deployment, TheStoreIdIsSixDecimalDigitsOrTheStartStops) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json") << Settings(kKey, kIv);
    EXPECT_EQ(td::Deployment(engine::Resources(folder.Path())).StoreGameId(), "204816");

    const char* const wrongIds[] = {
        R"("storeGameId": "20481")",    R"("storeGameId": "2048160")", R"("storeGameId": "20481a")",
        R"("storeGameId": 204816)",     R"("storeGameId": " 204816")", R"("storeGameId": "")",
        R"("noStoreGameId": "204816")",
    };
    for (const char* store : wrongIds) {
        EXPECT_THAT(ProblemWith(Settings(kKey, kIv, kPolicy, kAnalytics, Ladders(), store)),
                    HasSubstr("at /storeGameId: expected a text of 6 decimal digits"))
            << store;
    }
}

TEST(Deployment, TheLoginSettingsAreRead) {
    support::TempFolder folder;
    std::ofstream(folder.Path() / "deployment.json") << WithLogin(
        R"("loginServiceId": "08123", "login": {"delay": 2.5, "fail": 1001, "failTimes": 1})");
    const engine::Resources resources(folder.Path());
    const td::Deployment deployment(resources);
    EXPECT_EQ(deployment.LoginServiceId(), "08123");
    EXPECT_DOUBLE_EQ(deployment.LoginScript().delay, 2.5);
    EXPECT_EQ(deployment.LoginScript().failCode, 1001);
    EXPECT_EQ(deployment.LoginScript().failTimes, 1);

    std::ofstream(folder.Path() / "deployment.json") << WithLogin(kLogin);
    EXPECT_EQ(td::Deployment(resources).LoginScript().failCode, 0)
        << "without a login object every player is let in";
}

// A wrong id would only show as a login that never lets a player in.
TEST(Deployment, AWrongLoginSettingStopsTheStartNamingIt) {
    struct Case {
        std::string login;
        const char* problem;
    };
    const char* idProblem = "at /loginServiceId: expected 5 decimal digits";
    const Case cases[] = {
        {R"("loginServiceId": "4051")", idProblem},
        {R"("loginServiceId": "405171")", idProblem},
        {R"("loginServiceId": "4051x")", idProblem},
        {R"("loginServiceId": 40517)", "at /loginServiceId: expected a text"},
        {R"("other": 1)", "at /loginServiceId: expected a text"},
        {std::string(kLogin) + R"(, "login": 2)", "at /login: expected an object of settings"},
        {std::string(kLogin) + R"(, "login": {"delay": -1})",
         "at /login/delay: delay=-1: expected seconds of 0 or more, or never"},
        {std::string(kLogin) + R"(, "login": {"wait": 1})",
         "at /login/wait: wait: expected delay, fail, failTimes or message"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(ProblemWith(WithLogin(c.login)), HasSubstr(c.problem)) << c.login;
    }
}

} // namespace
