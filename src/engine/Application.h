#pragma once

#include "engine/Singleton.h"
#include <string>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// What the game may ask of the device it runs on, and the few things it may ask the device to
// do. The facts are plain values the front end fills in (the headless runner and tests set
// them as they like).
class Application final : public Singleton<Application> {
public:
    struct Facts {
        std::string version = TDGAME_VERSION;
        // The device language by its member name, e.g. "ChineseSimplified" or "English".
        std::string systemLanguage = "ChineseSimplified";
        std::string deviceUniqueIdentifier;
        int screenWidth = 1334;
        int screenHeight = 750;
        NetworkReachability internetReachability =
            NetworkReachability::ReachableViaLocalAreaNetwork;
    };

    // A device with the facts' defaults, as headless runs and tests start with.
    Application();
    explicit Application(Facts facts);
    ~Application();

    const std::string& Version() const { return facts.version; }
    const std::string& SystemLanguage() const { return facts.systemLanguage; }
    const std::string& DeviceUniqueIdentifier() const { return facts.deviceUniqueIdentifier; }
    int ScreenWidth() const { return facts.screenWidth; }
    int ScreenHeight() const { return facts.screenHeight; }
    NetworkReachability InternetReachability() const { return facts.internetReachability; }

    void SetScreenSize(int width, int height);
    void SetInternetReachability(NetworkReachability reachability);

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    bool IsPaused() const { return paused; }
    void SetPaused(bool isPaused) { paused = isPaused; }

    // Asks the front end to end the game after the current frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

private:
    Facts facts;
    int targetFrameRate = -1;
    bool paused = false;
    bool quitRequested = false;
};

} // namespace engine
