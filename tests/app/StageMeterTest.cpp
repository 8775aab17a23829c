#include "app/StageMeter.h"

#include "app/StageLoop.h"
#include "balance/ConfigManager.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using support::GameFixture;
using td::RunMeasures;
using td::StageLoop;
using td::StageMeter;

struct Measured {
    RunMeasures run;
    std::vector<StageLoop::StageReport> reports;
    int moneyAtEnd = 0;
};

// Stages from level 40, where every skill is open, played by the skill bot with coins to spend
// between them, measured as `sim --report` measures them.
Measured PlayMeasured(int stages) {
    GameFixture game({.seed = 3,
                      .privacyAccepted = true,
                      .savedBeforeBoot = {{td::Eu_FX::Level, "40"}, {td::Eu_FX::Money, "20000"}},
                      .loginChanges = ""});
    Measured measured;
    StageMeter meter(measured.run);
    StageLoop loop(
        game.GetGame(),
        [&measured, &meter](const StageLoop::StageReport& stage) {
            meter.OnStageFinished(stage);
            measured.reports.push_back(stage);
        },
        {.player = StageLoop::Player::SkillBot, .onStart = [&meter] { meter.OnStageStarted(); }});
    while (loop.FinishedStages() < stages && loop.StopReason().empty()) loop.StepFrame();
    measured.moneyAtEnd = td::SaveData::Instance()->GetInt(td::Eu_FX::Money);
    return measured;
}

// Every stage's measures agree with its line, its enemies by kind add up to its count, the wall
// lost to the kinds what it lost in all, and the coins earned less those spent are the change
// from one stage's start to the next. The bot casts, and buys with the coins it holds.
TEST(StageMeter, AStagesMeasuresAddUpToWhatItsLineAndTheCoinsSay) {
    const Measured measured = PlayMeasured(3);
    ASSERT_EQ(measured.run.stages.size(), 3u);
    ASSERT_EQ(measured.reports.size(), 3u);
    int spent = 0;
    int skillUses = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        const RunMeasures::Stage& stage = measured.run.stages[n];
        const StageLoop::StageReport& line = measured.reports[n];
        EXPECT_EQ(stage.level, line.level) << "stage " << n;
        EXPECT_EQ(stage.result, line.result) << "stage " << n;
        EXPECT_EQ(stage.spawned, line.spawned) << "stage " << n;
        EXPECT_EQ(std::accumulate(stage.spawnedByKind.begin(), stage.spawnedByKind.end(), 0),
                  line.spawned)
            << "stage " << n;
        const float lost = std::accumulate(stage.wallLostTo.begin(), stage.wallLostTo.end(), 0.0f);
        EXPECT_NEAR(lost, (1 - line.wall) * td::ConfigManager::WallHP, 1e-3) << "stage " << n;
        const int nextStart =
            n + 1 < 3 ? measured.run.stages[n + 1].moneyAtStart : measured.moneyAtEnd;
        EXPECT_EQ(stage.earned - stage.spent, nextStart - stage.moneyAtStart) << "stage " << n;
        spent += stage.spent;
        skillUses += stage.SkillUses();
    }
    EXPECT_GT(spent, 0);
    EXPECT_GT(skillUses, 0);
    EXPECT_GT(measured.run.stages[2].atkLv + measured.run.stages[2].skillLv,
              measured.run.stages[0].atkLv + measured.run.stages[0].skillLv);
}

} // namespace
