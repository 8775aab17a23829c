#pragma once

#include "engine/Clock.h"
#include "engine/Scene.h"
#include "support/Journal.h"
#include "support/LogCapture.h"
#include "support/Recorder.h"

#include <memory>
#include <string>
#include <utility>

namespace support {

// A bare scene on a simulated clock, stepped the way the headless runner steps it: a frame is
// begun on the clock (1/60 s of game time unless the test says otherwise) and then run by the
// scene. It also holds the journal its recorders write to and captures the log from before the
// scene exists until after it is gone, so tests read faults instead of stderr.
class SceneRunner final {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    SceneRunner();

    engine::Scene& GetScene() { return *scene; }
    engine::Clock& GetClock() { return clock; }
    Journal& GetJournal() { return journal; }
    LogCapture& GetLog() { return log; }

    engine::GameObject& Create(std::string name, engine::GameObject* parent = nullptr) {
        return scene->CreateObject(std::move(name), parent);
    }

    // Attaches a component made from `args`, e.g. Add<OrderedRecorder<5>>(object, journal, "a").
    template <class T, class... Args> T& Add(engine::GameObject& object, Args&&... args) {
        return static_cast<T&>(
            object.AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // A recorder writing to this runner's journal; R picks its execution order.
    template <class R = Recorder> R& Record(engine::GameObject& object, std::string name) {
        return Add<R>(object, journal, std::move(name));
    }

    // Starts the next frame on the clock only, for a test that acts before the scene runs it.
    void BeginFrame(double delta = kFrameSeconds) { clock.BeginFrame(delta); }
    void StepFrame(double delta = kFrameSeconds);
    void StepFrames(int count, double delta = kFrameSeconds);

    // The scene goes, with all it holds and the services it made, and an empty one takes its
    // place; the clock, the journal and the log carry on.
    void StartNewScene();

private:
    LogCapture log;
    Journal journal;
    engine::Clock clock;
    std::unique_ptr<engine::Scene> scene;
};

} // namespace support
