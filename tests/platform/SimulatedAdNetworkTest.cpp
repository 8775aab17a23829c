#include "platform/SimulatedAdNetwork.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gamesupport/GameFixture.h"
#include "platform/AdVideoOverlay.h"
#include "platform/Platform.h"
#include "services/UABridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A headless game whose two networks answer as the test's own settings say, with every answer
// heard on the bus noted with the game time it came at.
class Networks {
public:
    explicit Networks(const std::string& settings) {
        td::Platform::Instance()->UseAdNetworks(
            td::AdNetworkScripts::FromJson(nlohmann::json::parse(settings), "test"));
        td::EventManager<std::vector<std::string>>::Instance()->Registe(
            td::Eu_Event::OnUABridgeEvent, {this, &Networks::Heard});
    }
    ~Networks() {
        td::EventManager<std::vector<std::string>>::Instance()->UnRegiste(
            td::Eu_Event::OnUABridgeEvent, {this, &Networks::Heard});
    }

    void Call(td::Eu_UABridgeName network, const std::string& method,
              const std::string& param = {}) {
        td::UABridge::Instance()->ToAndroid(network, method, param);
    }
    // The answers heard from now on, as they came; the earlier ones are forgotten.
    std::vector<std::string> AnswersWithin(double seconds) {
        answers.clear();
        times.clear();
        game.StepSeconds(seconds);
        return answers;
    }
    // The same, from a player's click on `widget` to a second after it.
    std::vector<std::string> AnswersAfterClicking(const engine::GameObject& widget) {
        answers.clear();
        times.clear();
        game.Click(widget);
        game.StepSeconds(1);
        return answers;
    }
    double TimeOf(const std::string& answer) const {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (answers[i] == answer) return times[i];
        }
        ADD_FAILURE() << "never heard " << answer;
        return -1;
    }

    support::GameFixture game;

private:
    void Heard(const std::vector<std::string>& fields) {
        std::string joined = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i) joined += ";" + fields[i];
        answers.push_back(joined);
        times.push_back(engine::Time::TimeSinceStart());
    }

    std::vector<std::string> answers;
    std::vector<double> times;
};

constexpr td::Eu_UABridgeName ylh = td::Eu_UABridgeName::ylh;
constexpr td::Eu_UABridgeName kuaishou = td::Eu_UABridgeName::kuaishou;

// Start-up, in each network's own word: granted, refused with the reason, refused a set number
// of times and then granted, or never answered.
TEST(SimulatedAdNetwork, StartUpAnswersAsScripted) {
    struct Case {
        td::Eu_UABridgeName network;
        const char* settings;
        int calls;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {ylh, R"({"ylh": {"init": "ok"}})", 1, {"ylh;AD_InitResult;1"}},
        {kuaishou, R"({"kuaishou": {"init": "ok"}})", 1, {"kuaishou;AD_Init_Result;1"}},
        {ylh,
         R"({"ylh": {"init": "fail", "failReason": "noNetwork"}})",
         2,
         {"ylh;AD_InitResult;0;noNetwork", "ylh;AD_InitResult;0;noNetwork"}},
        {kuaishou,
         R"({"kuaishou": {"initFailures": 2, "failReason": "busy"}})",
         3,
         {"kuaishou;AD_Init_Result;0;busy", "kuaishou;AD_Init_Result;0;busy",
          "kuaishou;AD_Init_Result;1"}},
        {ylh, R"({"ylh": {"init": "none"}})", 2, {}},
    };
    for (const Case& c : cases) {
        Networks networks(c.settings);
        std::vector<std::string> heard;
        for (int i = 0; i < c.calls; ++i) {
            networks.Call(c.network, "AD_Init");
            for (const std::string& answer : networks.AnswersWithin(3)) heard.push_back(answer);
        }
        EXPECT_EQ(heard, c.answers) << c.settings;
    }
}

// A load fills (success, then cached), fails in the network's own word, or is never answered;
// a list of filled ids fills those alone.
TEST(SimulatedAdNetwork, LoadsFillOrNotAsScripted) {
    struct Case {
        td::Eu_UABridgeName network;
        const char* settings;
        const char* unit;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {ylh, R"({"ylh": {"fill": 1}})", "11", {"ylh;AD_Load_Success;11", "ylh;AD_Load_Cached;11"}},
        {ylh, R"({"ylh": {"fill": 0}})", "11", {"ylh;AD_Error;11"}},
        {kuaishou, R"({"kuaishou": {"fill": 0}})", "22", {"kuaishou;AD_Load_Fail;22"}},
        {kuaishou, R"({"kuaishou": {"load": "none"}})", "22", {}},
        {ylh,
         R"({"ylh": {"filled": ["7", "9"]}})",
         "9",
         {"ylh;AD_Load_Success;9", "ylh;AD_Load_Cached;9"}},
        {ylh, R"({"ylh": {"filled": ["7", "9"]}})", "8", {"ylh;AD_Error;8"}},
    };
    for (const Case& c : cases) {
        Networks networks(c.settings);
        networks.Call(c.network, "AD_Load", c.unit);
        EXPECT_EQ(networks.AnswersWithin(20), c.answers) << c.settings;
    }
}

// The fill share is drawn from the script's seed: a run repeats exactly, and a share of a half
// fills some loads and not others.
TEST(SimulatedAdNetwork, AFillShareRepeatsWithItsSeed) {
    const auto fills = [](int seed) {
        Networks networks(R"({"ylh": {"fill": 0.5, "cacheLatency": 0, "seed": )" +
                          std::to_string(seed) + "}}");
        std::string filled;
        for (int i = 0; i < 16; ++i) {
            networks.Call(ylh, "AD_Load", std::to_string(i));
            const std::vector<std::string> answers = networks.AnswersWithin(2);
            filled += answers.size() == 2 ? 'y' : 'n';
        }
        return filled;
    };
    const std::string first = fills(5);
    EXPECT_EQ(first, fills(5));
    EXPECT_NE(first.find('y'), std::string::npos);
    EXPECT_NE(first.find('n'), std::string::npos);
}

// A shown ad is a video: shown at its start, success at its end (never sooner than its length),
// then closed; a skip closes without success; a failure answers in the network's word; a hang
// answers nothing.
TEST(SimulatedAdNetwork, ShowingPlaysTheScriptedOutcome) {
    struct Case {
        td::Eu_UABridgeName network;
        const char* outcome;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {ylh, "success", {"AD_Play_Shown", "AD_Play_Success", "AD_Play_Close"}},
        {kuaishou, "success", {"AD_Play_Shown", "AD_Play_Success", "AD_Play_Close"}},
        {ylh, "skip", {"AD_Play_Shown", "AD_Play_Close"}},
        {ylh, "fail", {"AD_Error"}},
        {kuaishou, "fail", {"AD_Play_Fail"}},
        {kuaishou, "hang", {}},
    };
    for (const Case& c : cases) {
        const std::string name(td::UABridgeName(c.network));
        Networks networks("{\"" + name + "\": {\"show\": \"" + c.outcome + "\", \"video\": 12}}");
        networks.Call(c.network, "AD_Load", "5");
        networks.AnswersWithin(3);
        networks.Call(c.network, c.network == ylh ? "AD_Show" : "AD_Play", "5");
        const std::vector<std::string> answers = networks.AnswersWithin(70);
        std::vector<std::string> expected;
        for (const std::string& event : c.events) expected.push_back(name + ";" + event + ";5");
        EXPECT_EQ(answers, expected) << name << " " << c.outcome;
        if (std::string(c.outcome) == "success") {
            EXPECT_GE(networks.TimeOf(name + ";AD_Play_Success;5") -
                          networks.TimeOf(name + ";AD_Play_Shown;5"),
                      12 - 1e-6);
        }
    }
}

// A unit that was never cached cannot be shown.
TEST(SimulatedAdNetwork, ShowingAUnitNotCachedFails) {
    Networks networks(R"({"ylh": {"fill": 1}})");
    networks.Call(ylh, "AD_Show", "3");
    EXPECT_THAT(networks.AnswersWithin(2), ElementsAre("ylh;AD_Error;3"));
}

// The network that can be asked says a cached ad expired once it is old enough, and only once.
TEST(SimulatedAdNetwork, ACachedAdExpiresAfterItsTime) {
    Networks networks(R"({"ylh": {"expiresAfter": 30}})");
    networks.Call(ylh, "AD_Load", "4");
    networks.AnswersWithin(3);
    networks.Call(ylh, "AD_CheckIsExpired", "4");
    EXPECT_THAT(networks.AnswersWithin(10), IsEmpty());
    networks.AnswersWithin(20);
    networks.Call(ylh, "AD_CheckIsExpired", "4");
    networks.Call(ylh, "AD_CheckIsExpired", "4");
    EXPECT_THAT(networks.AnswersWithin(1), ElementsAre("ylh;AD_Expired;4"));
}

// Calls a network cannot take are reported once each as its own error and otherwise dropped:
// another network's word, a call without the unit id it needs, a unit id that would split.
TEST(SimulatedAdNetwork, CallsItCannotTakeAreReportedOnceAndDropped) {
    struct Case {
        td::Eu_UABridgeName network;
        const char* method;
        const char* param;
        const char* report;
    };
    const Case cases[] = {
        {kuaishou, "AD_Show", "1", "kuaishou;UABridgeError;unknown event AD_Show"},
        {kuaishou, "AD_CheckIsExpired", "1",
         "kuaishou;UABridgeError;unknown event AD_CheckIsExpired"},
        {ylh, "AD_Play", "1", "ylh;UABridgeError;unknown event AD_Play"},
        {ylh, "AD_Load", "", "ylh;UABridgeError;AD_Load without a unit id"},
        {ylh, "AD_Show", "", "ylh;UABridgeError;AD_Show without a unit id"},
        {kuaishou, "AD_Load", "a;b", "kuaishou;UABridgeError;AD_Load with a unit id that splits"},
    };
    for (const Case& c : cases) {
        Networks networks("{}");
        for (int i = 0; i < 3; ++i) networks.Call(c.network, c.method, c.param);
        EXPECT_THAT(networks.AnswersWithin(20), ElementsAre(c.report)) << c.method;
        std::string mark = c.report;
        std::ranges::replace(mark, ';', '-');
        EXPECT_EQ(std::ranges::count(networks.game.GetLog().Faults(), mark), 1) << c.method;
    }
}

// While a video plays the overlay shows it with a skip button; a click on it closes the video
// without a success, and once the video has ended the same button closes it after the success.
TEST(SimulatedAdNetwork, TheOverlaysButtonSkipsBeforeTheEndAndClosesAfter) {
    struct Case {
        double clickAfter;
        const char* label;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {4, "跳过", {"ylh;AD_Play_Shown;6", "ylh;AD_Play_Close;6"}},
        {12.5, "关闭", {"ylh;AD_Play_Shown;6", "ylh;AD_Play_Success;6", "ylh;AD_Play_Close;6"}},
    };
    for (const Case& c : cases) {
        Networks networks(R"({"ylh": {"video": 12, "closeAfter": 30}})");
        networks.Call(ylh, "AD_Load", "6");
        networks.AnswersWithin(3);
        networks.Call(ylh, "AD_Show", "6");
        std::vector<std::string> heard = networks.AnswersWithin(c.clickAfter);
        const td::AdVideoOverlay* overlay = td::AdVideoOverlay::Showing();
        ASSERT_NE(overlay, nullptr) << c.clickAfter;
        EXPECT_EQ(overlay->ButtonLabel(), c.label);
        const engine::GameObject* button =
            overlay->GetGameObject().Find(td::AdVideoOverlay::kButtonPath);
        ASSERT_NE(button, nullptr);
        for (const std::string& answer : networks.AnswersAfterClicking(*button)) {
            heard.push_back(answer);
        }
        EXPECT_EQ(heard, c.answers) << c.clickAfter;
        EXPECT_EQ(td::AdVideoOverlay::Showing(), nullptr) << c.clickAfter;
    }
}

} // namespace
