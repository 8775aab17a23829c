#pragma once

#include "engine/Engine.h"
#include "engine/Singleton.h"
#include "persistence/Deployment.h"
#include "platform/Platform.h"

namespace td {

// One running game: the engine layer, the build's deployment settings, the device services
// beyond the engine, the game's own component types and its scene, built in that order. Front ends
// make one and step it; tests make a fresh one each, so nothing of one game reaches the next.
class Game final : public engine::Singleton<Game> {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    // The engine is told this game's facts (GameFacts) whatever the setup said of them. Throws
    // engine::DataError when the settings or the scene's data cannot load.
    explicit Game(engine::Engine::Setup setup, Platform::Setup platformSetup = {});
    // The plug-ins' answers stop before the device services go, since the scene they answer
    // to outlives them.
    ~Game();
    engine::Engine& GetEngine() { return engine; }
    void StepFrame(double delta = kFrameTime) { engine.StepFrame(delta); }
    // One shown frame of fixed steps, each heard by `observer`.
    void StepFrame(engine::StepObserver& observer) { engine.StepFrame(kFrameTime, &observer); }

    // The game's component types under the names its data files give them; also for a program
    // that reads the game's templates without running a game.
    static void RegisterComponents();

private:
    void BuildScene();
    // The world's drawing layers, back to front, when the scene names them.
    void SetSortingLayers(const nlohmann::json& scene, const std::string& file);

    engine::Engine engine;
    Deployment deployment;
    Platform platform;
};

} // namespace td
