#pragma once

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/LogType.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <functional>
#include <string>
#include <vector>

// A bare scene on a simulated clock, stepped a frame at a time the way the headless game steps
// it, with every log line kept for the test to read.
class FrameFixture {
public:
    static constexpr double kFrame = 1.0 / 60;

    struct Line {
        std::string message;
        engine::LogType type;
    };

    FrameFixture() {
        log.Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back({message, type});
        });
    }

    void StepFrame(double delta = kFrame) {
        clock.BeginFrame(delta);
        scene.Step();
    }

    void StepFrames(int count, double delta = kFrame) {
        for (int i = 0; i < count; ++i) StepFrame(delta);
    }

    // A callback that notes the number of each frame it is called in.
    static std::function<void()> RecordFrameInto(std::vector<long long>& frames) {
        return [&frames] { frames.push_back(engine::Time::FrameCount()); };
    }

    // Declared first so that it outlives the log that writes into it.
    std::vector<Line> lines;
    engine::Log log;
    engine::Clock clock{engine::Clock::Kind::Simulated};
    engine::Scene scene;
};
