// What one frame costs: the scene's passes over many behaviours, routines stepped every frame,
// and a whole headless game booted and run for ten seconds of play.

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

namespace {

// Fills a scene with objects that each carry one behaviour, then times stepping it on a simulated
// clock, so per-object update and coroutine costs can be compared across sizes; a separate
// benchmark times the whole game.
class Spinner final : public engine::Behaviour {
private:
    void Update() override { GetTransform().Rotate(1); }
};

class Waiter final : public engine::Behaviour {
private:
    void Start() override { StartCoroutine(WaitForever()); }

    // Never returns, so the routine still has a wait to resume from however many frames the
    // benchmark runs.
    static engine::Routine WaitForever() {
        while (true) co_await engine::NextFrame{};
    }
};

template <class T> void StepFrames(benchmark::State& state) {
    engine::Clock clock(engine::Clock::Kind::Simulated);
    engine::Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("object").AddComponent<T>();
    for (auto _ : state) {
        clock.BeginFrame(1.0 / 60);
        scene.Step();
    }
    // Counts one item per object per frame: 1000 objects over 50 iterations give 50000, making
    // rates comparable between sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameOfUpdatingBehaviours(benchmark::State& state) {
    StepFrames<Spinner>(state);
}
BENCHMARK(BM_FrameOfUpdatingBehaviours)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameOfWaitingRoutines(benchmark::State& state) {
    StepFrames<Waiter>(state);
}
BENCHMARK(BM_FrameOfWaitingRoutines)->Arg(100)->Arg(1000)->Arg(10000);

void BM_BootAndTenSecondsOfPlay(benchmark::State& state) {
    const auto data = engine::Resources::LocateDataFolder(std::nullopt);
    for (auto _ : state) {
        // Made anew each iteration because the game takes it by move; boot and teardown are
        // therefore timed too.
        engine::Engine::Setup setup;
        setup.dataFolder = data;
        td::Game game(std::move(setup));
        for (int frame = 0; frame < 600; ++frame) game.StepFrame();
    }
}
BENCHMARK(BM_BootAndTenSecondsOfPlay)->Unit(benchmark::kMillisecond);

} // namespace
