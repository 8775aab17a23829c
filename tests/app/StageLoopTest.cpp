#include "app/StageLoop.h"

#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::GameFixture;
using td::StageLoop;

struct Played {
    std::vector<std::string> stages;
    long long framesShown = 0;
    long long steps = 0;
};

std::string LineOf(const StageLoop::StageReport& stage) {
    return std::to_string(stage.level) + " " + std::to_string(static_cast<int>(stage.result)) +
           " " + std::to_string(stage.seconds) + " " + std::to_string(stage.wall) + " " +
           std::to_string(stage.spawned) + " " + std::to_string(stage.killed) + " " +
           std::to_string(stage.frames);
}

// Two stages from level 80 with the aiming bot, as `sim` plays them.
Played PlayTwoStages(bool doubleSpeed) {
    // The stage loop waits for the login, which lets the player in.
    GameFixture game({.seed = 4,
                      .privacyAccepted = true,
                      .savedBeforeBoot = {{td::Eu_FX::Level, "80"}},
                      .loginChanges = ""});
    Played played;
    StageLoop loop(
        game.GetGame(),
        [&played](const StageLoop::StageReport& stage) { played.stages.push_back(LineOf(stage)); },
        {.player = StageLoop::Player::AimBot, .doubleSpeed = doubleSpeed});
    while (loop.FinishedStages() < 2 && loop.StopReason().empty()) {
        loop.StepFrame();
        ++played.framesShown;
    }
    played.steps = game.GetEngine().GetClock().FrameCount();
    return played;
}

// Double speed is two steps of the same length in every frame shown, so the bot meets the same
// field on every step and each stage ends on the same step: the same stages, sooner.
TEST(StageLoop, AtDoubleSpeedTheStagesPlayAsAtNormalSpeedInFewerFrames) {
    const Played normal = PlayTwoStages(false);
    const Played fast = PlayTwoStages(true);
    ASSERT_EQ(normal.stages.size(), 2u);
    EXPECT_EQ(fast.stages, normal.stages);
    EXPECT_EQ(normal.framesShown, normal.steps);
    // The speed key takes only once a stage's opening has let go of the input, and the results
    // between stages run at normal speed.
    EXPECT_LT(fast.framesShown, normal.framesShown * 6 / 10);
}

} // namespace
