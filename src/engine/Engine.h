#pragma once

#include "engine/Application.h"
#include "engine/AssetFolders.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Frame.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Product.h"
#include "engine/Random.h"
#include "engine/RenderDevice.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/StepObserver.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

// Everything the engine layer gives one running game, made together and torn down in the
// right order: the log lives longest, the scene shortest, so that nothing a behaviour may
// still touch while it goes is gone before it. Front ends (the window, the headless runner,
// the tests) fill in the setup and step the frames; the program it runs tells it what it is.
class Engine final : public Singleton<Engine> {
public:
    struct Setup {
        Clock::Kind clock = Clock::Kind::Simulated;
        Clock::WallTime wallStart = std::chrono::system_clock::now();
        std::uint64_t seed = 0;
        std::filesystem::path dataFolder;
        // Where in the data folder the program keeps the assets the engine finds by name.
        AssetFolders assets;
        std::unique_ptr<PreferenceStore> store;
        // The program's name, version and design size, which the engine knows of no other way.
        Product product;
        // What the device reports; a front end without a screen leaves it at the design size.
        Application::Facts device;
        // Where sounds go; a headless device that records them when none is given.
        std::unique_ptr<AudioDevice> audio;
        // Where frames go; a headless device that counts them when none is given.
        std::unique_ptr<RenderDevice> render;
        // Hears every log line from the very first, before anything is built.
        Log::Subscriber logListener;
    };

    explicit Engine(Setup setup);

    Log& GetLog() { return log; }
    Clock& GetClock() { return clock; }
    Random& GetRandom() { return random; }
    Input& GetInput() { return input; }
    Application& GetApplication() { return application; }
    AudioDevice& GetAudio() { return *audio; }
    RenderDevice& GetRenderDevice() { return *render; }
    Resources& GetResources() { return resources; }
    PreferenceStore& Store() { return *store; }
    Scene& GetScene() { return scene; }

    // The most steps of game time one shown frame may hold.
    static constexpr int kMaxSpeed = 4;

    // One shown frame: as many steps of `delta` seconds of game time as the speed says, each the
    // frame's input, then every pass of the scene, then the trails take where their objects ended
    // it; then what the frame shows goes to the render device (an empty frame to a device that
    // wants none). A faster game takes more steps of the same length, never a longer one, so it
    // plays exactly as a slower one. A paused game takes no step: only the interface hears the
    // pointer and the keys, and no time passes. `observer`, when given, hears every step.
    void StepFrame(double delta, StepObserver* observer = nullptr);
    // The two halves of a frame, for whoever weighs them apart (the benchmarks): everything up
    // to the trails' recording, and then the picture handed to the device.
    void StepLogic(double delta);
    void ShowFrame();

    // The application went to the background or came back. Front ends stop stepping frames
    // while paused, so no game time passes.
    void SetPaused(bool paused);
    // The player holds the game still, or lets it go on: no game time passes, as in the
    // background, but frames are still shown and the interface still hears the pointer, so the
    // player can let it go on. The device coming back does not end it.
    void SetPlayerPaused(bool paused) { playerPaused = paused; }
    bool IsPlayerPaused() const { return playerPaused; }
    // Steps of game time a shown frame holds: 1 normally, 2 at double speed. Clamped to
    // 1..kMaxSpeed.
    void SetSpeed(int stepsPerFrame);
    int Speed() const { return speed; }

private:
    // A frame of a paused game: the input and the interface's share of it, no time.
    void StepPaused();

    Log log;
    Clock clock;
    Random random;
    Input input;
    Application application;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<RenderDevice> render;
    Resources resources;
    std::unique_ptr<PreferenceStore> store;
    Scene scene;
    // Kept from frame to frame, so that taking the picture again reuses its room.
    Frame frame;
    bool playerPaused = false;
    int speed = 1;
};

} // namespace engine
