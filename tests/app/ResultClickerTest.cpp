#include "app/StageLoop.h"

#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"
#include "windows/UI_StageLose.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using support::GameFixture;
using td::StageLoop;

struct Played {
    std::vector<StageLoop::StageReport> stages;
    int moneyBefore = 0;
    int moneyAfter = 0;
    // Frames the lose window stood on the screen, over all its visits.
    long long loseWindowFrames = 0;
};

Played PlayStages(int level, std::uint64_t seed, StageLoop::Player player, int stages) {
    GameFixture game({.seed = seed,
                      .privacyAccepted = true,
                      .savedBeforeBoot = {{td::Eu_FX::Level, std::to_string(level)}},
                      // The stage loop waits for the login, which lets the player in.
                      .loginChanges = ""});
    Played run;
    run.moneyBefore = game.Save().GetInt(td::Eu_FX::Money);
    StageLoop loop(game.GetGame(),
                   [&run](const StageLoop::StageReport& stage) { run.stages.push_back(stage); },
                   {.player = player});
    while (loop.FinishedStages() < stages + 1 && loop.StopReason().empty()) {
        loop.StepFrame();
        const td::UI_StageLose* lose = td::UI_StageLose::Instance();
        if (lose && lose->UIState == td::UIState::Showing) ++run.loseWindowFrames;
    }
    run.moneyAfter = game.Save().GetInt(td::Eu_FX::Money);
    return run;
}

// The aiming bot wins its stage, takes the reward through the win window's buttons and leaves
// it by its close, which starts the next stage.
TEST(ResultClicker, ABotTakesTheRewardAndLeavesTheWinWindowByItsButtons) {
    const Played run = PlayStages(12, 4, StageLoop::Player::AimBot, 1);
    ASSERT_GE(run.stages.size(), 2u) << "the next stage started";
    ASSERT_EQ(run.stages[0].result, td::Eu_StageResult::Win);
    EXPECT_GT(run.moneyAfter, run.moneyBefore) << "the reward was paid";
}

// Nobody at the finger loses every stage, and each lose window is tapped away long before it
// would leave by itself, so the losses follow one another and are all recorded.
TEST(ResultClicker, WithNobodyPlayingEveryLossIsRecordedAndItsWindowTappedAway) {
    const Played run = PlayStages(80, 1, StageLoop::Player::Person, 2);
    ASSERT_GE(run.stages.size(), 3u);
    for (const StageLoop::StageReport& stage : run.stages) {
        EXPECT_EQ(stage.result, td::Eu_StageResult::Lose) << stage.level;
    }
    const auto selfLeaving = static_cast<long long>(td::UI_StageLose::kShowTime * 60);
    EXPECT_LT(run.loseWindowFrames, 2 * selfLeaving);
}

} // namespace
