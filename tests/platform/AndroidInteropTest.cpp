#include "platform/AndroidInterop.h"

#include "engine/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using testing::ElementsAre;

// Notes every call with the thread it ran on; its own writes happen on the UI thread only and
// are read after a frame, which the UI thread has finished by then.
struct Notes {
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

class NotingPlugin final : public td::AndroidPlugin {
public:
    NotingPlugin(td::AndroidInterop& owner, Notes& into)
        : interop(owner)
        , notes(into) {}

    bool HasMethod(const std::string& method) const override { return method != "Missing"; }
    void InitUABridge(const td::AndroidActivity& activity, const std::string& name) override {
        Note("InitUABridge(" + activity.name + "," + name + ")");
    }
    void Call(const std::string& method, const std::optional<std::string>& param) override {
        Note(method + "(" + param.value_or("none") + ")");
        interop.SendMessage("UABridge", "FromAndroid", "noted;" + method);
    }
    void OnFrame(double gameTime) override { Note("frame " + std::to_string(int(gameTime))); }

private:
    void Note(std::string call) {
        notes.calls.push_back(std::move(call));
        notes.threads.push_back(std::this_thread::get_id());
    }

    td::AndroidInterop& interop;
    Notes& notes;
};

td::AndroidPluginClass NotingClass(Notes& notes) {
    return {"test.PluginInstance", [&notes](td::AndroidInterop& interop) {
                return std::make_unique<NotingPlugin>(interop, notes);
            }};
}

// Every plug-in call runs on the UI thread, never the caller's, in the order posted, and the
// frame reaches the plug-ins only after the calls posted before it.
TEST(AndroidInterop, CallsRunOnTheUIThreadInOrderBeforeTheFrame) {
    Notes notes;
    td::AndroidInterop interop;
    interop.RegisterClass(NotingClass(notes));
    td::AndroidPlugin& plugin =
        interop.CallStatic(interop.FindClass("test.PluginInstance"), "GetInstance");
    interop.RunOnUiThread([&] { plugin.InitUABridge(interop.CurrentActivity(), "test"); });
    interop.PostCall(plugin, "AD_Load", "42");
    interop.PostCall(plugin, "AD_Init", std::nullopt);
    interop.RunFrame(3);
    EXPECT_THAT(notes.calls, ElementsAre("InitUABridge(GameActivity,test)", "AD_Load(42)",
                                         "AD_Init(none)", "frame 3"));
    for (const std::thread::id id : notes.threads) {
        EXPECT_EQ(id, interop.UIThreadId());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

// A plug-in's answers reach the receiver the game set for the object's method; an answer to a
// method nobody receives is dropped.
TEST(AndroidInterop, AnswersReachTheReceiverOfTheirObjectAndMethod) {
    Notes notes;
    td::AndroidInterop interop;
    interop.RegisterClass(NotingClass(notes));
    std::vector<std::string> heard;
    interop.SetMessageReceiver("UABridge", "FromAndroid",
                               [&](const std::string& text) { heard.push_back(text); });
    td::AndroidPlugin& plugin =
        interop.CallStatic(interop.FindClass("test.PluginInstance"), "GetInstance");
    interop.PostCall(plugin, "AD_Show", "7");
    interop.RunFrame(0);
    interop.SetMessageReceiver("UABridge", "FromAndroid", nullptr);
    interop.PostCall(plugin, "AD_Show", "8");
    interop.RunFrame(0);
    EXPECT_THAT(heard, ElementsAre("noted;AD_Show"));
}

// A class, a static method or a method that does not exist fails as the interop fails, by
// throwing with a message naming it, and nothing is posted.
TEST(AndroidInterop, MissingClassOrMethodThrowsNamingIt) {
    Notes notes;
    td::AndroidInterop interop;
    interop.RegisterClass(NotingClass(notes));
    EXPECT_THROW(
        {
            try {
                interop.FindClass("nobody.PluginInstance");
            } catch (const engine::Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("nobody.PluginInstance"));
                throw;
            }
        },
        engine::Error);
    const td::AndroidPluginClass& found = interop.FindClass("test.PluginInstance");
    EXPECT_THROW(interop.CallStatic(found, "GetOther"), engine::Error);
    td::AndroidPlugin& plugin = interop.CallStatic(found, "GetInstance");
    EXPECT_EQ(&plugin, &interop.CallStatic(found, "GetInstance"));
    EXPECT_THROW(interop.PostCall(plugin, "Missing", std::nullopt), engine::Error);
    interop.RunFrame(1);
    EXPECT_THAT(notes.calls, ElementsAre("frame 1"));
}

// What the plug-ins hand the game runs on the game's thread, in the frame that follows it.
TEST(AndroidInterop, WorkHandedToTheGameRunsOnItsThreadInTheFrame) {
    td::AndroidInterop interop;
    std::vector<std::thread::id> ranOn;
    interop.RunOnUiThread(
        [&] { interop.PostToGameThread([&] { ranOn.push_back(std::this_thread::get_id()); }); });
    interop.RunFrame(0);
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
}

// Calls still posted when the interop goes run before it is gone: none is lost.
TEST(AndroidInterop, CallsPostedBeforeShutdownStillRun) {
    int ran = 0;
    {
        td::AndroidInterop interop;
        for (int i = 0; i < 100; ++i) interop.RunOnUiThread([&ran] { ++ran; });
    }
    EXPECT_EQ(ran, 100);
}

} // namespace
