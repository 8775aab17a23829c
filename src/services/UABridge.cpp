#include "services/UABridge.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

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

} // namespace

UABridge* UABridge::Instance() {
    if (!Singleton::Instance()) {
        engine::Scene::Instance()->CreateObject(kObjectName).AddComponent<UABridge>();
    }
    return Singleton::Instance();
}

void UABridge::Awake() {
    ClaimInstance();
}

void UABridge::ToAndroid(Eu_UABridgeName name, const std::string& eventName,
                         const std::string& param) {
    if (!toPlugins) {
        engine::Log::Error(fmt::format("UABridge: no plug-in can be reached for {0}.{1}",
                                       UABridgeName(name), eventName));
        return;
    }
    toPlugins(name, eventName, param);
}

void UABridge::FromAndroid(const std::string& message) {
    const std::lock_guard lock(arrivedLock);
    fromAndroidList.push_back(message);
}

void UABridge::LateUpdate() {
    {
        const std::lock_guard lock(arrivedLock);
        if (fromAndroidList.empty()) return;
        std::swap(handingOut, fromAndroidList);
    }
    for (const std::string& message : handingOut) HandOut(message);
    handingOut.clear();
}

void UABridge::HandOut(const std::string& message) const {
    const std::vector<std::string> fields = SplitFields(message);
    if (adLog) {
        std::string logged = message;
        std::ranges::replace(logged, ';', '-');
        adLog(fields[0] + "\tFromAndroid-" +
              logged.substr(std::min(logged.size(), fields[0].size() + 1)));
    }
    EventManager<std::vector<std::string>>::Instance()->Fire(Eu_Event::OnUABridgeEvent, fields);
}

} // namespace td
