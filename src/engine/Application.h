#pragma once

#include "engine/Product.h"
#include "engine/ScreenSize.h"
#include "engine/Singleton.h"
#include "engine/SystemLanguage.h"

#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// What the game may ask of the program and the device it runs on, and the few things it may ask
// the device to do. The program tells its own facts; the device's are plain values the front
// end fills in (the headless runner and tests set them as they like).
class Application final : public Singleton<Application> {
public:
    struct Facts {
        ::engine::SystemLanguage systemLanguage = ::engine::SystemLanguage::ChineseSimplified;
        std::string deviceUniqueIdentifier;
        // None for a front end without a screen of its own: it plays on the design size.
        std::optional<ScreenSize> screen;
        NetworkReachability internetReachability =
            NetworkReachability::ReachableViaLocalAreaNetwork;
    };

    // A device with the facts' defaults, as headless runs and tests start with.
    explicit Application(Product product);
    Application(Product product, Facts facts);
    ~Application();

    const std::string& Version() const { return product.version; }
    ::engine::SystemLanguage SystemLanguage() const { return facts.systemLanguage; }
    const std::string& DeviceUniqueIdentifier() const { return facts.deviceUniqueIdentifier; }
    int ScreenWidth() const { return screen.width; }
    int ScreenHeight() const { return screen.height; }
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
    Product product;
    Facts facts;
    ScreenSize screen;
    int targetFrameRate = -1;
    bool paused = false;
    bool quitRequested = false;
};

} // namespace engine
