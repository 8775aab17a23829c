/*
 * Passes calls out to the plug-ins and brings their answers back to the game's thread. ToAndroid
 * hands a call to the outgoing function if one is set, and otherwise looks up the plug-in and
 * posts to it through the interop. Answers take the other way: FromAndroid queues them under the
 * lock, LateUpdate takes the whole queue, and HandOut reports, logs and fires each one.
 */
#include "services/UABridge.h"

#include "analytics/AnalysisManager.h"
#include "core/EventManager.h"
#include "core/MarkReport.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/AndroidInterop.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

// Empty fields are kept, and the result has at least one entry: "A;Show;" gives "A", "Show" and
// "", and an empty message gives one empty field. HandOut relies on this when it reads fields[0].
std::vector<std::string> SplitFields(const std::string& message) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = message.find(';'); end != std::string::npos;
         end = message.find(';', start)) {
        fields.push_back(message.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(message.substr(start));
    return fields;
}

// The message as the ad log keeps it: each "<sender>;" becomes "<sender>\tFromAndroid-" and
// every other ";" a "-", so a line reads as who sent it and what.
std::string ADLogLine(const std::string& message, const std::string& sender) {
    // With sender "Ads", the message "Ads;Show;1" becomes "Ads\tFromAndroid-Show-1": the marker is
    // replaced first, then the ";" left in the rest.
    const std::string marker = sender + ";";
    std::string line;
    std::size_t start = 0;
    for (std::size_t found = message.find(marker); found != std::string::npos;
         found = message.find(marker, start)) {
        line.append(message, start, found - start);
        line += sender + "\tFromAndroid-";
        start = found + marker.size();
    }
    line.append(message, start);
    std::ranges::replace(line, ';', '-');
    return line;
}

bool OnTestDevice() {
    const AnalysisManager* analytics = AnalysisManager::Instance();
    return analytics && analytics->IsTestDevice;
}

} // namespace

UABridge* UABridge::Instance() {
    // The constructor claims nothing; Awake does, so the second lookup depends on Awake having run
    // for the new component.
    if (!Singleton::Instance()) {
        engine::Scene::Instance()->CreateObject(kObjectName).AddComponent<UABridge>();
    }
    return Singleton::Instance();
}

void UABridge::Awake() {
    ClaimInstance();
}

void UABridge::UseInterop(AndroidInterop& plugins) {
    interop = &plugins;
    // The receiver holds this bridge by plain pointer, so StopUsingInterop has to clear it before
    // the bridge goes.
    interop->SetMessageReceiver(kObjectName, kMessageMethod,
                                [this](const std::string& text) { FromAndroid(text); });
}

void UABridge::StopUsingInterop() {
    if (!interop) return;
    interop->SetMessageReceiver(kObjectName, kMessageMethod, nullptr);
    interop = nullptr;
    // The kept handles came from this interop and must not outlive it; the next one looks up its
    // own.
    dict.clear();
}

void UABridge::ToAndroid(Eu_UABridgeName name, const std::string& eventName,
                         const std::string& param) {
    // Tested before the interop, so a set function works even where there is no interop.
    if (toPlugins) {
        toPlugins(name, eventName, param);
        return;
    }
    if (!interop) {
        engine::Log::Error(fmt::format("UABridge: no plug-in can be reached for {0}.{1}",
                                       UABridgeName(name), eventName));
        return;
    }
    try {
        PostToPlugin(name, eventName, param);
    } catch (...) {
        const std::exception_ptr fault = std::current_exception();
        engine::Log::Error(engine::Error::MessageOf(fault) + " " + engine::Error::TraceOf(fault));
    }
}

void UABridge::PostToPlugin(Eu_UABridgeName name, const std::string& eventName,
                            const std::string& param) {
    const AndroidJavaPair& pair = GetAndroidJavaInstance(name);
    interop->PostCall(*pair.PluginInstance, eventName,
                      param.empty() ? std::nullopt : std::optional<std::string>(param));
}

const UABridge::AndroidJavaPair& UABridge::GetAndroidJavaInstance(Eu_UABridgeName name) {
    const auto known = dict.find(name);
    if (known != dict.end()) return known->second;
    const std::string pluginNameText(UABridgeName(name));
    const AndroidPluginClass& pluginClass =
        interop->FindClass(fmt::format(pluginName, pluginNameText));
    const AndroidActivity activity = interop->CurrentActivity();
    AndroidPlugin& plugin = interop->CallStatic(pluginClass, "GetInstance");
    // The lambda may run after this function has returned, so it copies the activity and the name.
    // The plug-in is asked to initialise here, ahead of the first call posted to it.
    interop->RunOnUiThread(
        [&plugin, activity, pluginNameText] { plugin.InitUABridge(activity, pluginNameText); });
    // Stored last: a lookup that throws leaves no entry, and the next call tries again from the
    // start. References into a map stay valid when other plug-ins are added.
    return dict.emplace(name, AndroidJavaPair{&pluginClass, &plugin}).first->second;
}

void UABridge::FromAndroid(const std::string& message) {
    const std::lock_guard lock(arrivedLock);
    fromAndroidList.push_back(message);
}

void UABridge::LateUpdate() {
    // Runs before the queue is taken, so an answer it delivers goes out in the same frame. It also
    // runs outside the lock, which FromAndroid needs and which cannot be taken twice by one
    // thread.
    if (interop) interop->RunFrame(engine::Time::TimeSinceStart());
    {
        const std::lock_guard lock(arrivedLock);
        if (fromAndroidList.empty()) return;
        // handingOut was cleared after the last pass, so the swap leaves an empty queue. Answers
        // that arrive during the loop below wait for the next frame.
        std::swap(handingOut, fromAndroidList);
    }
    for (const std::string& message : handingOut) HandOut(message);
    handingOut.clear();
}

void UABridge::HandOut(const std::string& message) const {
    if (message.find(kPluginError) != std::string::npos) {
        // Works on a copy: the message itself needs its ";" for the split below, and a fault is
        // still handed out like other answers.
        std::string mark = message;
        std::ranges::replace(mark, ';', '-');
        MarkReport::Send(mark);
    }
    if (OnTestDevice()) engine::Log::Message("UABridge\tFromAndroid\t" + message);
    const std::vector<std::string> fields = SplitFields(message);
    if (adLog) adLog(ADLogLine(message, fields[0]));
    EventManager<std::vector<std::string>>::Instance()->Fire(Eu_Event::OnUABridgeEvent, fields);
}

} // namespace td
