#pragma once

#include <optional>
#include <string>

namespace td {

// The activity a plug-in is bound to: on a phone the game's one screen, here only its name.
struct AndroidActivity {
    std::string name;
};

// One plug-in object of an outside SDK, as the interop reaches it: methods called by name with
// no text or with one. Everything here runs on the UI thread only.
class AndroidPlugin {
public:
    virtual ~AndroidPlugin() = default;

    // Whether the object answers to `method`; asked on the game's thread before a call is
    // posted, since a plug-in's methods never change.
    virtual bool HasMethod(const std::string& method) const = 0;
    virtual void InitUABridge(const AndroidActivity& activity, const std::string& name) = 0;
    virtual void Call(const std::string& method, const std::optional<std::string>& param) = 0;
    // Once a frame, with the game time, for whatever the plug-in does later than a call.
    virtual void OnFrame(double gameTime) = 0;
};

} // namespace td
