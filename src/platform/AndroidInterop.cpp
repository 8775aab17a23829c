/*
 * Keeps the plug-in classes and their single instances, and carries calls and answers between the
 * game and the UI thread. A call goes from FindClass through CallStatic to PostCall, which queues
 * it for the UI thread; answers return through SendMessage. Classes and instances have no lock, so
 * lookups belong on one thread.
 */
#include "platform/AndroidInterop.h"

#include "engine/Error.h"

#include <fmt/format.h>

namespace td {

namespace {
constexpr const char* kGetInstance = "GetInstance";
} // namespace

// The UI thread is declared last and so constructed last: the members OnUIFrame reads exist before
// it can run.
AndroidInterop::AndroidInterop()
    : uiThread([this](double gameTime) { OnUIFrame(gameTime); }) {}

void AndroidInterop::RegisterClass(AndroidPluginClass pluginClass) {
    // Copied out because the struct is moved into the map next. Registering a name again replaces
    // the class, but an instance already made stays.
    std::string name = pluginClass.name;
    classes.insert_or_assign(std::move(name), std::move(pluginClass));
}

const AndroidPluginClass& AndroidInterop::FindClass(const std::string& className) const {
    const auto found = classes.find(className);
    if (found == classes.end()) {
        throw engine::Error(fmt::format("ClassNotFoundException: {0}", className));
    }
    return found->second;
}

AndroidPlugin& AndroidInterop::CallStatic(const AndroidPluginClass& pluginClass,
                                          const std::string& method) {
    if (method != kGetInstance) {
        throw engine::Error(
            fmt::format("NoSuchMethodError: no static method {0}.{1}", pluginClass.name, method));
    }
    auto found = instances.find(pluginClass.name);
    if (found == instances.end()) {
        found = instances.emplace(pluginClass.name, pluginClass.makeInstance(*this)).first;
        AndroidPlugin* made = found->second.get();
        // The list belongs to the UI thread, so the new object is added there rather than here.
        uiThread.Post([this, made] { uiInstances.push_back(made); });
    }
    return *found->second;
}

void AndroidInterop::PostCall(AndroidPlugin& plugin, const std::string& method,
                              std::optional<std::string> param) {
    if (!plugin.HasMethod(method)) {
        throw engine::Error(fmt::format("NoSuchMethodError: no method {0}", method));
    }
    // The text is owned by the task, while the plug-in is only referenced: `instances` never
    // erases one.
    uiThread.Post([&plugin, method, param = std::move(param)] { plugin.Call(method, param); });
}

void AndroidInterop::SetMessageReceiver(const std::string& object, const std::string& method,
                                        MessageReceiver receiver) {
    const std::lock_guard guard(receiversLock);
    if (receiver) {
        receivers.insert_or_assign({object, method}, std::move(receiver));
    } else {
        receivers.erase({object, method});
    }
}

void AndroidInterop::SendMessage(const std::string& object, const std::string& method,
                                 const std::string& text) {
    const std::lock_guard guard(receiversLock);
    const auto found = receivers.find({object, method});
    // Runs with the lock held, so a receiver must not call SendMessage or SetMessageReceiver
    // itself: the mutex is not recursive.
    if (found != receivers.end()) found->second(text);
}

void AndroidInterop::RunFrame(double gameTime) {
    uiThread.RunFrame(gameTime);
    toGameThread.Drain();
}

void AndroidInterop::OnUIFrame(double gameTime) {
    for (AndroidPlugin* plugin : uiInstances) plugin->OnFrame(gameTime);
}

} // namespace td
