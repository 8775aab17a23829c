#include "core/MarkReport.h"

#include "support/SceneRunner.h"

#include <gtest/gtest.h>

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

} // namespace
