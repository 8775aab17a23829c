#pragma once

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Everything one test plays in: the log (its error lines kept for reading), a simulated clock,
// a scene whose registry knows Probe, and a data folder of its own under the system's temporary
// folder. The folder starts empty and is removed afterwards, so a test sees exactly the files
// it wrote.
class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60;

    TestWorld() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        log.Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errorLines.push_back(message);
        });
        engine::ComponentRegistry::Instance().Register<Probe>("Probe");
    }

    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    ~TestWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Writes `text` to `relative` under the data folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    void WriteJson(const std::filesystem::path& relative, const nlohmann::json& json) const {
        Write(relative, std::string_view(json.dump()));
    }

    void BeginFrame() { clock.BeginFrame(kFrame); }

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            BeginFrame();
            scene.Step();
        }
    }

    const std::vector<std::string>& ErrorLines() const { return errorLines; }

private:
    // Unique among the worlds alive at once, so that a test may hold two; typed and
    // parameterised tests have a "/" in their names, which must not make a nested folder.
    std::filesystem::path UniqueFolder() const {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tdgame-") + std::to_string(getpid()) + "-" +
                           test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(this));
        std::ranges::replace(name, '/', '_');
        return std::filesystem::temp_directory_path() / name;
    }

    std::vector<std::string> errorLines;

public:
    const std::filesystem::path root = UniqueFolder();
    engine::Log log;
    engine::Clock clock{engine::Clock::Kind::Simulated};
    engine::Scene scene;
    engine::Resources resources{root};
};

} // namespace support
