#include "core/MarkReport.h"

#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fault that repeats every frame must not flood the report: each text goes out once a run.
TEST(MarkReport, EachDistinctTextIsSentOncePerRun) {
    support::SceneRunner runner;
    for (int frame = 0; frame < 3; ++frame) {
        td::MarkReport::Send("UI_Main，不在Hide状态时被调用DoShow");
        td::MarkReport::Send("UI_Menu，不在Hide状态时被调用DoShow");
        runner.StepFrame();
    }
    EXPECT_EQ(runner.GetLog().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"UI_Main，不在Hide状态时被调用DoShow",
                                        "UI_Menu，不在Hide状态时被调用DoShow"}));
    runner.StartNewScene();
    td::MarkReport::Send("UI_Main，不在Hide状态时被调用DoShow");
    EXPECT_EQ(runner.GetLog().Count(engine::LogType::Warning), 3) << "a new game is a new run";
}

// Once a sink is set it takes every mark, repeated ones too (it keeps its own count), and the
// log hears none; when it is cleared the log takes over again.
TEST(MarkReport, ASinkTakesEveryMarkWhileItIsSet) {
    support::SceneRunner runner;
    std::vector<std::string> taken;
    td::MarkReport::SetSink([&](std::string_view text) { taken.emplace_back(text); });
    td::MarkReport::Send("EventManager，重复注册");
    td::MarkReport::Send("EventManager，重复注册");
    td::MarkReport::ClearSink();
    td::MarkReport::Send("EventManager，重复注册");
    EXPECT_EQ(taken,
              (std::vector<std::string>{"EventManager，重复注册", "EventManager，重复注册"}));
    EXPECT_EQ(runner.GetLog().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"EventManager，重复注册"}));
}

} // namespace
