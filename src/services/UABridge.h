#pragma once

#include "core/Eu_UABridgeName.h"
#include "engine/Behaviour.h"
#include "engine/Singleton.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace td {

// Carries text messages between the game and the outside SDKs' plug-ins. A call to a plug-in is
// a method name with at most one text; a plug-in answers, from whatever thread it runs on, with
// one text of fields separated by ";" (its own name, the event, the parameters). Answers are
// queued as they come and handed out on the game's thread once a frame, after every update, as
// the bus event OnUABridgeEvent with the fields, in the order they arrived.
class UABridge final : public engine::Behaviour, public engine::Singleton<UABridge> {
public:
    // After every other update of the frame.
    static constexpr int kExecutionOrder = 1000;
    static constexpr const char* kObjectName = "UABridge";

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

    // Where ToAndroid sends its calls.
    void SetOutgoing(Outgoing outgoing) { toPlugins = std::move(outgoing); }
    // The ad log that every answer is written to, once the ads have one.
    void SetADLog(std::function<void(const std::string&)> log) { adLog = std::move(log); }

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void Awake() override;
    void LateUpdate() override;
    void HandOut(const std::string& message) const;

    Outgoing toPlugins;
    std::function<void(const std::string&)> adLog;
    std::mutex arrivedLock;
    std::vector<std::string> fromAndroidList;
    // Swapped with the list under the lock, so the answers are handed out without holding it.
    std::vector<std::string> handingOut;
};

} // namespace td
