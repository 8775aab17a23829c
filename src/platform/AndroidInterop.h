#pragma once

#include "platform/AndroidPlugin.h"
#include "platform/GameThreadQueue.h"
#include "platform/UIThread.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace td {

class AndroidInterop;

// A plug-in class built into the program, found by its class name: it makes the one plug-in
// object its static "GetInstance" gives out.
struct AndroidPluginClass {
    using Factory = std::function<std::unique_ptr<AndroidPlugin>(AndroidInterop&)>;
    std::string name;
    Factory makeInstance;
};

// The phone's interop with the plug-ins of outside SDKs, stood in for on the desktop: classes
// found by name, their static "GetInstance", calls posted to the UI thread, and the engine's
// message mechanism through which a plug-in answers a named scene object's named method.
// Lookups fail as a phone's do, by throwing engine::Error with the fault and its trace; the
// caller decides what a failure costs.
//
// Plug-in objects live on the UI thread. What they want drawn goes to the game's thread through
// a queue the game drains once a frame, right after the UI thread has seen that frame.
class AndroidInterop final {
public:
    // The message entry of a scene object's method, heard on whatever thread sends.
    using MessageReceiver = std::function<void(const std::string& text)>;

    AndroidInterop();

    void RegisterClass(AndroidPluginClass pluginClass);

    // Throws engine::Error when no class of that name is built in.
    const AndroidPluginClass& FindClass(const std::string& className) const;
    // The class's static "GetInstance": the same object on every call. Throws engine::Error
    // for any other static method.
    AndroidPlugin& CallStatic(const AndroidPluginClass& pluginClass, const std::string& method);
    AndroidActivity CurrentActivity() const { return {"GameActivity"}; }
    void RunOnUiThread(UIThread::Task task) { uiThread.Post(std::move(task)); }
    // Posts `method` of `plugin` with its text, or with none; throws engine::Error, before
    // posting, when the object has no such method.
    void PostCall(AndroidPlugin& plugin, const std::string& method,
                  std::optional<std::string> param);

    // The engine's side of the message mechanism. A receiver is heard until it is set again or
    // cleared with an empty one.
    void SetMessageReceiver(const std::string& object, const std::string& method,
                            MessageReceiver receiver);
    // A plug-in's answer; one that reaches no receiver is dropped, as on a phone.
    void SendMessage(const std::string& object, const std::string& method, const std::string& text);

    // Safe from any thread; runs in the game's frame pass.
    void PostToGameThread(GameThreadQueue::Task task) { toGameThread.Post(std::move(task)); }
    // Once a frame, on the game's thread: the UI thread catches up with the game time, then
    // the game runs what the plug-ins handed it.
    void RunFrame(double gameTime);

    std::thread::id UIThreadId() const { return uiThread.Id(); }

private:
    void OnUIFrame(double gameTime);

    std::map<std::string, AndroidPluginClass, std::less<>> classes;
    std::map<std::string, std::unique_ptr<AndroidPlugin>, std::less<>> instances;
    std::mutex receiversLock;
    std::map<std::pair<std::string, std::string>, MessageReceiver> receivers;
    GameThreadQueue toGameThread;
    // Instances made so far, as the UI thread sees them: read there only, grown through posts.
    std::vector<AndroidPlugin*> uiInstances;
    // Last, so it is joined before anything its tasks touch is gone.
    UIThread uiThread;
};

} // namespace td
