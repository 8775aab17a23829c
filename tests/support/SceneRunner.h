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

// A scene on a simulated clock, stepped the way the headless runner steps it: every frame is
// exactly 1/60 s of game time, begun on the clock and then run by the scene. It also holds the
// journal its recorders write to and captures the log, so tests read faults instead of stderr.
class SceneRunner final {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    SceneRunner();

    engine::Scene& GetScene() { return scene; }
    engine::Clock& GetClock() { return clock; }
    Journal& GetJournal() { return journal; }
    const LogCapture& GetLog() const { return log; }

    engine::GameObject& Create(std::string name, engine::GameObject* parent = nullptr) {
        return scene.CreateObject(std::move(name), parent);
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

    void Step(int frames = 1);
    long long Frame() const { return clock.FrameCount(); }

private:
    LogCapture log;
    Journal journal;
    engine::Clock clock;
    engine::Scene scene;
};

} // namespace support
