#include "services/UABridge.h"

#include "analytics/AnalysisManager.h"
#include "core/EventManager.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gamesupport/GameFixture.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the game's thread saw happen in a frame, in order.
std::vector<std::string>* seen = nullptr;

// Answers each call with the call's name and its text, and notes the thread it ran on.
class EchoPlugin final : public td::AndroidPlugin {
public:
    explicit EchoPlugin(td::AndroidInterop& owner)
        : interop(owner) {}

    bool HasMethod(const std::string& method) const override { return method != "Missing"; }
    void InitUABridge(const td::AndroidActivity&, const std::string& name) override {
        Answer(name + ";InitUABridge");
    }
    void Call(const std::string& method, const std::optional<std::string>& param) override {
        Answer("porin;" + method + ";" + param.value_or(""));
    }
    void OnFrame(double) override {}

    std::vector<std::thread::id> threads;

private:
    void Answer(const std::string& text) {
        threads.push_back(std::this_thread::get_id());
        interop.SendMessage("UABridge", "FromAndroid", text);
    }

    td::AndroidInterop& interop;
};

// Notes each frame's update, so a test sees that the answers come after them.
class UpdateWitness final : public engine::Behaviour {
    void Update() override { seen->push_back("update"); }
};

// The plug-in is made on its first call; `made` is set then.
void AddEchoPlugin(EchoPlugin** made = nullptr) {
    td::Platform::Instance()->GetInterop().RegisterClass(
        {"brightmoor.uabridge.porin.PluginInstance", [made](td::AndroidInterop& interop) {
             auto plugin = std::make_unique<EchoPlugin>(interop);
             if (made) *made = plugin.get();
             return plugin;
         }});
}

struct HeardMessages {
    HeardMessages() {
        td::EventManager<std::vector<std::string>>::Instance()->Registe(
            td::Eu_Event::OnUABridgeEvent, {this, &HeardMessages::Heard});
    }
    ~HeardMessages() {
        td::EventManager<std::vector<std::string>>::Instance()->UnRegiste(
            td::Eu_Event::OnUABridgeEvent, {this, &HeardMessages::Heard});
    }
    void Heard(const std::vector<std::string>& fields) {
        messages.push_back(fields);
        if (seen) seen->push_back(fields[0] + ";" + fields[1]);
    }

    std::vector<std::vector<std::string>> messages;
};

// Answers wait for the frame's end and come out split at every ";", empty fields kept, in the
// order they arrived; a text without ";" is one field.
TEST(UABridge, AnswersComeOutAfterTheFrameSplitIntoFieldsInOrder) {
    support::GameFixture game;
    HeardMessages heard;
    td::UABridge& bridge = *td::UABridge::Instance();
    bridge.FromAndroid("kuaishou;AD_Init_Result;0");
    bridge.FromAndroid("ylh;;x;");
    bridge.FromAndroid("lonely");
    EXPECT_TRUE(heard.messages.empty());
    game.StepFrames(1);
    EXPECT_THAT(heard.messages,
                ElementsAre(ElementsAre("kuaishou", "AD_Init_Result", "0"),
                            ElementsAre("ylh", "", "x", ""), ElementsAre("lonely")));
}

// The first call reaches the plug-in through its class: GetInstance, InitUABridge, then the
// call, all on the UI thread; the answers reach the bus after the frame's updates, in order.
TEST(UABridge, CallsRunOnTheUIThreadAndAnswersFollowTheFrameUpdatesInOrder) {
    support::GameFixture game;
    EchoPlugin* plugin = nullptr;
    AddEchoPlugin(&plugin);
    std::vector<std::string> frame;
    seen = &frame;
    engine::Scene::Instance()->CreateObject("witness").AddComponent<UpdateWitness>();
    HeardMessages heard;
    td::UABridge& bridge = *td::UABridge::Instance();
    bridge.ToAndroid(td::Eu_UABridgeName::porin, "AD_Load", "123");
    bridge.ToAndroid(td::Eu_UABridgeName::porin, "AD_Init", "");
    game.StepFrames(1);
    seen = nullptr;
    EXPECT_THAT(frame,
                ElementsAre("update", "porin;InitUABridge", "porin;AD_Load", "porin;AD_Init"));
    EXPECT_THAT(heard.messages[2], ElementsAre("porin", "AD_Init", ""));
    ASSERT_NE(plugin, nullptr);
    const std::thread::id uiThread = td::Platform::Instance()->GetInterop().UIThreadId();
    EXPECT_NE(uiThread, std::this_thread::get_id());
    EXPECT_THAT(plugin->threads, testing::Each(uiThread));
    EXPECT_EQ(plugin->threads.size(), 3u);
}

// A call to a plug-in that is not built in, or to a method it does not have, writes one error
// line (the fault and where it was) and nothing else happens: no answer, no second line.
TEST(UABridge, AFailingCallWritesOneErrorLineAndTheGameGoesOn) {
    struct Case {
        td::Eu_UABridgeName plugin;
        const char* method;
        const char* named;
    };
    const Case cases[] = {
        {td::Eu_UABridgeName::glim, "AD_Init",
         "ClassNotFoundException: brightmoor.uabridge.glim.PluginInstance"},
        {td::Eu_UABridgeName::porin, "Missing", "NoSuchMethodError: no method Missing"},
    };
    for (const Case& c : cases) {
        support::GameFixture game;
        AddEchoPlugin();
        HeardMessages heard;
        game.StepFrames(1);
        td::UABridge::Instance()->ToAndroid(c.plugin, c.method, "");
        game.StepFrames(2);
        const std::vector<std::string> errors = game.GetLog().Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.named;
        // The message, a space, then the trace of where it failed.
        EXPECT_THAT(errors[0], testing::StartsWith(std::string(c.named) + " "));
        EXPECT_GT(errors[0].size(), std::string(c.named).size() + 1);
        const bool onlyTheInit = heard.messages.empty() || (heard.messages.size() == 1 &&
                                                            heard.messages[0][1] == "InitUABridge");
        EXPECT_TRUE(onlyTheInit) << c.named;
    }
}

// Every answer goes to the ad log as who sent it, a tab and "FromAndroid-", then the rest with
// "-" between the fields.
TEST(UABridge, AnswersGoToTheADLogInItsForm) {
    struct Case {
        const char* message;
        const char* logged;
    };
    const Case cases[] = {
        {"ylh;AD_Load_Success;123", "ylh\tFromAndroid-AD_Load_Success-123"},
        {"kuaishou;AD_Init_Result;0;no net", "kuaishou\tFromAndroid-AD_Init_Result-0-no net"},
        {"ylh;a;ylh;b", "ylh\tFromAndroid-a-ylh\tFromAndroid-b"},
        {"lonely", "lonely"},
        {";x", "\tFromAndroid-x"},
        {"", ""},
    };
    support::GameFixture game;
    std::vector<std::string> logged;
    td::UABridge& bridge = *td::UABridge::Instance();
    bridge.SetADLog([&](const std::string& line) { logged.push_back(line); });
    for (const Case& c : cases) bridge.FromAndroid(c.message);
    game.StepFrames(1);
    ASSERT_EQ(logged.size(), std::size(cases));
    for (std::size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i], cases[i].logged) << cases[i].message;
    }
}

// A plug-in's own fault is marked for analytics with "-" for ";", each distinct text once, and
// still handed out; on a test device every answer is also written to the console.
TEST(UABridge, APluginErrorIsMarkedOncePerTextAndStillHandedOut) {
    support::GameFixture game(
        {.privacyAccepted = true, .deviceUniqueIdentifier = "5f0c2a9e7b41d8367ac2e9105bd4f7a3"});
    game.StepSeconds(3);
    ASSERT_NE(td::AnalysisManager::Instance(), nullptr);
    ASSERT_TRUE(td::AnalysisManager::Instance()->IsTestDevice);
    HeardMessages heard;
    td::UABridge& bridge = *td::UABridge::Instance();
    bridge.FromAndroid("ylh;UABridgeError;bad call");
    bridge.FromAndroid("ylh;UABridgeError;bad call");
    bridge.FromAndroid("kuaishou;UABridgeError;other");
    game.StepFrames(1);
    const std::vector<std::string> errors = game.GetLog().Messages(engine::LogType::Error);
    EXPECT_EQ(std::ranges::count(errors, "SendMsg_MarkByData，ylh-UABridgeError-bad call"), 1);
    EXPECT_EQ(std::ranges::count(errors, "SendMsg_MarkByData，kuaishou-UABridgeError-other"), 1);
    EXPECT_EQ(heard.messages.size(), 3u);
    EXPECT_THAT(game.GetLog().Messages(engine::LogType::Message),
                testing::Contains("UABridge\tFromAndroid\tylh;UABridgeError;bad call"));
}

// Texts no plug-in should send are split all the same, never read past their end.
TEST(UABridge, MalformedAnswersAreSplitWithoutReadingPastTheirEnd) {
    const std::string longText = std::string(100000, 'x') + ";" + std::string(100000, ';');
    struct Case {
        std::string message;
        std::size_t fields;
        std::string first;
    };
    const Case cases[] = {
        {"", 1, ""},
        {";", 2, ""},
        {";;", 3, ""},
        {longText, 100002, std::string(100000, 'x')},
        {"\xff\xfe;\xc3", 2, "\xff\xfe"},
        {std::string("ylh\0;AD", 7), 2, std::string("ylh\0", 4)},
    };
    support::GameFixture game;
    HeardMessages heard;
    std::vector<std::string> logged;
    td::UABridge& bridge = *td::UABridge::Instance();
    bridge.SetADLog([&](const std::string& line) { logged.push_back(line); });
    for (const Case& c : cases) bridge.FromAndroid(c.message);
    game.StepFrames(1);
    ASSERT_EQ(heard.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(heard.messages[i].size(), cases[i].fields) << i;
        EXPECT_EQ(heard.messages[i][0], cases[i].first) << i;
    }
    EXPECT_EQ(logged.size(), std::size(cases));
}

} // namespace
