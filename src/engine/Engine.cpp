/*
 * Runs a shown frame in two halves: first the game steps, or input and interface alone while
 * paused, then one picture for the device. The player's pause and the application's are separate
 * flags; either one stops time, and lifting one leaves the other.
 */
#include "engine/Engine.h"

#include "engine/EventSystem.h"
#include "engine/Frame.h"
#include "engine/HeadlessAudioDevice.h"
#include "engine/HeadlessRenderDevice.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/TrailRenderer.h"

#include <algorithm>

namespace engine {

Engine::Engine(Setup setup)
    : log(std::move(setup.logListener))
    , clock(setup.clock, setup.wallStart)
    , random(setup.seed)
    , application(std::move(setup.product), std::move(setup.device))
    , audio(setup.audio ? std::move(setup.audio) : std::make_unique<HeadlessAudioDevice>())
    , render(setup.render ? std::move(setup.render) : std::make_unique<HeadlessRenderDevice>())
    , resources(std::move(setup.dataFolder), std::move(setup.assets))
    , store(setup.store ? std::move(setup.store) : std::make_unique<MemoryPreferenceStore>()) {}

void Engine::StepFrame(double delta, StepObserver* observer) {
    if (playerPaused || application.IsPaused()) {
        StepPaused();
    } else {
        // The speed is read again before each step, so lowering it from 4 to 1 during the first
        // step ends the loop there.
        for (int step = 0; step < speed; ++step) {
            if (observer) observer->BeforeStep();
            StepLogic(delta);
            if (observer) observer->AfterStep();
        }
    }
    ShowFrame();
}

void Engine::StepPaused() {
    input.BeginFrame();
    scene.Service<EventSystem>().StepPaused();
}

void Engine::SetSpeed(int stepsPerFrame) {
    // 0 or less becomes 1, so an unpaused frame still moves; 9 becomes 4.
    speed = std::clamp(stepsPerFrame, 1, kMaxSpeed);
}

void Engine::StepLogic(double delta) {
    input.BeginFrame();
    clock.BeginFrame(delta);
    scene.Step();
    TrailRenderer::RecordAll(scene);
}

void Engine::ShowFrame() {
    if (render->WantsFrames()) {
        frame.Take(scene);
    } else {
        // Without this the device would be handed the last picture taken.
        frame.Clear();
    }
    render->Present(frame);
}

void Engine::SetPaused(bool paused) {
    // A repeated report stops here, so the scene hears only of changes.
    if (application.IsPaused() == paused) return;
    application.SetPaused(paused);
    scene.NotifyApplicationPause(paused);
}

} // namespace engine
