#pragma once

#include "core/Eu_UABridgeName.h"
#include "engine/Behaviour.h"
#include "engine/Singleton.h"
#include "platform/Platform.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace td {

class AndroidInterop;
class AndroidPlugin;
struct AndroidPluginClass;

// Carries text messages between the game and the outside SDKs' plug-ins. A call to a plug-in is
// a method name with at most one text; a plug-in answers, from whatever thread it runs on, with
// one text of fields separated by ";" (its own name, the event, the parameters). Answers are
// queued as they come and handed out on the game's thread once a frame, after every update, as
// the bus event OnUABridgeEvent with the fields, in the order they arrived.
//
// Through the phone's interop, a plug-in is found on its first call by its class name and kept
// for the run; every call to it runs on the UI thread. A call that fails (no such plug-in or
// method) costs one error line and nothing else: the callers' own timers see the missing answer.
class UABridge final : public engine::Behaviour, public engine::Singleton<UABridge> {
public:
    // After every other update of the frame.
    static constexpr int kExecutionOrder = 1000;
    static constexpr const char* kObjectName = "UABridge";
    // The method the plug-ins' answers are sent to.
    static constexpr const char* kMessageMethod = "FromAndroid";
    // The plug-ins' class names, {0} being the plug-in's name.
    static constexpr const char* pluginName = Platform::kPluginClassPattern;
    // Part of any answer that reports a plug-in's own fault.
    static constexpr const char* kPluginError = "UABridgeError";

    // Where calls to the plug-ins go: the plug-in, the method, its text (empty for none).
    using Outgoing = std::function<void(Eu_UABridgeName, const std::string&, const std::string&)>;

    UABridge()
        : Singleton(Claim::Later) {}

    // The bridge of the scene, made with its object on first use.
    static UABridge* Instance();

    // Calls `eventName` of the plug-in with `param` as its only text, or with none when empty.
    // Nothing comes back here: the plug-in answers through FromAndroid.
    void ToAndroid(Eu_UABridgeName name, const std::string& eventName, const std::string& param);
    // A plug-in's answer; safe from any thread.
    void FromAndroid(const std::string& message);

    // Calls go to the plug-ins through `interop`, unless SetOutgoing says otherwise, and their
    // answers come back to FromAndroid; the interop runs its frame in this bridge's pass.
    void UseInterop(AndroidInterop& interop);
    // Before the interop goes: from then on no answer reaches this bridge.
    void StopUsingInterop();
    // Where ToAndroid sends its calls instead of the interop.
    void SetOutgoing(Outgoing outgoing) { toPlugins = std::move(outgoing); }
    // The ad log that every answer is written to, once the ads have one.
    void SetADLog(std::function<void(const std::string&)> log) { adLog = std::move(log); }

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    // The handles of one plug-in, kept from its first call for the run.
    struct AndroidJavaPair {
        const AndroidPluginClass* PluginClass = nullptr;
        AndroidPlugin* PluginInstance = nullptr;
    };

    void Awake() override;
    void LateUpdate() override;
    // Throws engine::Error when the plug-in cannot be reached.
    const AndroidJavaPair& GetAndroidJavaInstance(Eu_UABridgeName name);
    void PostToPlugin(Eu_UABridgeName name, const std::string& eventName, const std::string& param);
    void HandOut(const std::string& message) const;

    Outgoing toPlugins;
    AndroidInterop* interop = nullptr;
    std::map<Eu_UABridgeName, AndroidJavaPair> dict;
    std::function<void(const std::string&)> adLog;
    std::mutex arrivedLock;
    std::vector<std::string> fromAndroidList;
    // Swapped with the list under the lock, so the answers are handed out without holding it.
    std::vector<std::string> handingOut;
};

} // namespace td
