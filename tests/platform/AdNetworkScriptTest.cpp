/*
 * Checks the scripts that decide how the simulated ad networks answer, from both of their sources:
 * a line of key=value changes and a JSON file. Apply reports a bad change as a returned message,
 * while FromJson throws a DataError. The last test joins the two in a Platform and listens on the
 * Android interop for what the networks really send.
 */
#include "platform/AdNetworkScript.h"

#include "engine/DataError.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Script = td::AdNetworkScript;

// Changes name a network or apply to both; the last change of a key wins.
TEST(AdNetworkScripts, ChangesSetTheNetworkTheyName) {
    td::AdNetworkScripts scripts;
    // No message means that every change was taken; otherwise the checks below would look at
    // untouched scripts.
    ASSERT_EQ(
        scripts.Apply("ylh.init=fail,kuaishou.show=hang,fill=0.5,kuaishou.fill=0,"
                      "ylh.filled=11+12,video=20,ylh.expiresAfter=60,kuaishou.initFailures=2"),
        std::nullopt);
    const Script& ylh = scripts.Of("ylh");
    const Script& kuaishou = scripts.Of("kuaishou");
    EXPECT_EQ(ylh.init, Script::InitAnswer::fail);
    EXPECT_EQ(kuaishou.init, Script::InitAnswer::ok);
    EXPECT_EQ(kuaishou.initFailures, 2);
    EXPECT_EQ(kuaishou.show, Script::ShowOutcome::hang);
    // The line changes show only for kuaishou, so ylh keeps its default.
    EXPECT_EQ(ylh.show, Script::ShowOutcome::success);
    // fill=0.5 went to both networks, and the later kuaishou.fill=0 replaced it for that one
    // alone.
    EXPECT_DOUBLE_EQ(ylh.fill, 0.5);
    EXPECT_DOUBLE_EQ(kuaishou.fill, 0);
    // A plus sign separates the items of a list, since the comma already separates changes.
    EXPECT_THAT(ylh.filled, ElementsAre("11", "12"));
    EXPECT_DOUBLE_EQ(ylh.videoSeconds, 20);
    EXPECT_DOUBLE_EQ(kuaishou.videoSeconds, 20);
    EXPECT_DOUBLE_EQ(ylh.expiresAfter, 60);
}

// A bad change says which and why, and leaves every script as it was, the good changes before
// it included.
TEST(AdNetworkScripts, ABadChangeSaysWhyAndChangesNothing) {
    struct Case {
        const char* changes;
        const char* why;
    };
    // The message quotes the change without its network prefix. The last case ends in a comma,
    // which leaves an empty change after it, so its message starts at the colon.
    const Case cases[] = {
        {"video=12,ylh.init=maybe", "init=maybe: expected ok, fail or none"},
        {"show=later", "show=later: expected success, skip, fail or hang"},
        {"load=sometimes", "load=sometimes: expected answer or none"},
        {"fill=1.5", "fill=1.5: expected a share from 0 to 1"},
        {"fill=half", "fill=half: expected a share from 0 to 1"},
        {"video=-3", "video=-3: expected seconds, 0 or more"},
        {"initFailures=-1", "initFailures=-1: expected a whole number from 0 to 1000"},
        {"failReason=", "failReason=: expected a text without ';'"},
        {"hw.init=ok", "hw: no such ad network (ylh or kuaishou)"},
        {"colour=red", "colour: no such ad network setting"},
        {"init", "init: expected [network.]key=value"},
        {"video=12,", ": expected [network.]key=value"},
    };
    for (const Case& c : cases) {
        td::AdNetworkScripts scripts;
        EXPECT_EQ(scripts.Apply(c.changes), std::optional<std::string>(c.why)) << c.changes;
        // Two of the cases begin with a valid video=12; had it been kept, the value here would be
        // 12 instead of a new script's default.
        EXPECT_DOUBLE_EQ(scripts.Of("ylh").videoSeconds, Script{}.videoSeconds) << c.changes;
    }
}

// A wrong value in the data file stops start-up naming the network and the setting.
TEST(AdNetworkScripts, AWrongValueInTheFileNamesItsField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The place is given as a path of network and setting, and a value of the wrong type is
    // located just like an unknown word. The array has no network to point at, so only the
    // expected type is named.
    const Case cases[] = {
        {R"({"ylh": {"init": "maybe"}})", "at /ylh/init: init=maybe"},
        {R"({"kuaishou": {"video": "long"}})", "at /kuaishou/video"},
        {R"({"hw": {}})", "at /hw: no such ad network"},
        {R"({"ylh": 3})", "at /ylh: expected an object"},
        {R"([1])", "expected an object"},
    };
    for (const Case& c : cases) {
        try {
            // The second argument is the name the error message has to carry.
            td::AdNetworkScripts::FromJson(nlohmann::json::parse(c.json), "adnetworks.json");
            // Reached only if nothing was thrown; without it a wrong value that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << c.json << " was taken";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("adnetworks.json")) << c.json;
            EXPECT_THAT(error.what(), HasSubstr(c.field)) << c.json;
        }
    }
}

// The platform's networks answer as the scripts they are given say, with the command line's
// changes over them.
TEST(AdNetworkScripts, ThePlatformsChangesGoOverTheScriptsItIsGiven) {
    // The changes are handed over before the scripts exist, yet they have to win over the ones set
    // next.
    td::Platform platform({.adChanges = "ylh.init=none"});
    platform.UseAdNetworks(td::AdNetworkScripts::FromJson(
        nlohmann::json::parse(R"({"kuaishou": {"init": "fail", "failReason": "busy"}})"), "test"));
    td::AndroidInterop& interop = platform.GetInterop();
    std::vector<std::string> heard;
    // Set before any call is posted, so that no answer can arrive unheard.
    interop.SetMessageReceiver("UABridge", "FromAndroid",
                               [&](const std::string& text) { heard.push_back(text); });
    for (const char* network : {"ylh", "kuaishou"}) {
        const auto& found =
            interop.FindClass(std::string("brightmoor.uabridge.") + network + ".PluginInstance");
        interop.PostCall(interop.CallStatic(found, "GetInstance"), "AD_Init", std::nullopt);
    }
    // 301 frames cover game times 0 to 5 seconds at 60 a second, which gives a delayed answer time
    // to arrive and shows that ylh stays silent throughout.
    for (int frame = 0; frame <= 60 * 5; ++frame) interop.RunFrame(frame / 60.0);
    // One message in all: kuaishou fails with the reason from its script, and ylh, which would
    // answer ok by default, says nothing because of init=none.
    EXPECT_THAT(heard, ElementsAre("kuaishou;AD_Init_Result;0;busy"));
}

} // namespace
