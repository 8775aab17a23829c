#include "app/StageLoop.h"
#include "core/Eu_StageResult.h"
#include "game/Game.h"
#include "gamesupport/GameFixture.h"
#include "persistence/Eu_FX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using support::GameFixture;
using td::Eu_FX;
using td::StageLoop;

// Far longer than any stage of a sound save takes, far shorter than the loop's own hour: a stage
// that never ends fails the case instead of holding the suite up.
constexpr double kLongestStage = 900;
// A stage of the middle of the game, with skills and several kinds of enemies, and no lesson.
const char* const kPlayedLevel = "20";

struct Tampered {
    Eu_FX key;
    const char* value;
    // What the line naming the key says about the value used; none when the value is in range.
    const char* reported;
};

// So that a failing case names its key and value.
void PrintTo(const Tampered& tampered, std::ostream* out) {
    *out << td::FXName(tampered.key) << '=' << tampered.value;
}

const Tampered kTampered[] = {
    {Eu_FX::Level, "0", "playing with 1"},
    {Eu_FX::Level, "-1", "playing with 1"},
    {Eu_FX::Level, "2147483647", "playing with 1000000"},
    {Eu_FX::AtkLv, "0", "playing with 1"},
    {Eu_FX::AtkLv, "-7", "playing with 1"},
    {Eu_FX::AtkLv, "214748365", "playing with 1000000"},
    {Eu_FX::AtkLv, "2147483647", "playing with 1000000"},
    {Eu_FX::SkillLv, "0", "playing with 1"},
    {Eu_FX::SkillLv, "-7", "playing with 1"},
    {Eu_FX::SkillLv, "214748365", "playing with 1000000"},
    {Eu_FX::SkillLv, "2147483647", "playing with 1000000"},
    {Eu_FX::Diff_MoveSpeed, "0", "playing with 100"},
    {Eu_FX::Diff_MoveSpeed, "-5", "playing with 100"},
    {Eu_FX::Diff_MoveSpeed, "2147483647", nullptr},
    {Eu_FX::Diff_RoundInterval, "0", nullptr},
    {Eu_FX::Diff_RoundInterval, "-880", "playing with 0"},
    {Eu_FX::Diff_RoundInterval, "2147483647", nullptr},
    {Eu_FX::LevelExpectHP, "0", nullptr},
    {Eu_FX::LevelExpectHP, "-17550", "playing with 0"},
    {Eu_FX::LevelExpectHP, "2147483647", nullptr},
    {Eu_FX::Money, "-2147483648", nullptr},
    {Eu_FX::Money, "2147483647", nullptr},
    {Eu_FX::ExpectMaxLevel, "2147483647", "playing with 1000000"},
    {Eu_FX::MagicGemLv_Step, "-5", "playing with 0"},
    {Eu_FX::MagicGemLv_Step, "2147483647", nullptr},
    {Eu_FX::MagicGemLv_NextUpgradeMagicLv, "-2147483648", "playing with 1"},
    {Eu_FX::BuffAutoShootTime, "-3", "playing with 0"},
    {Eu_FX::FastGem_VaildLevel, "2147483647", nullptr},
    {Eu_FX::UnlockMagicGemADWtachedTimes, "-2147483648", "playing with 0"},
    {Eu_FX::ADOdds_Upgrade, "-2147483648", "playing with 0"},
    {Eu_FX::ADOdds_Upgrade, "2147483647", "playing with 100"},
    {Eu_FX::BaoDi_MoreMoneyAD, "2147483647", nullptr},
    {Eu_FX::stageID, "2147483647", nullptr},
    {Eu_FX::StageSpawnEnemyID, "0,99,-3", nullptr},
    {Eu_FX::StageSpawnEnemyID, "10,10,10,10,10,10,10,10", nullptr},
    {Eu_FX::RedPoint_SkillShowed, "99,-1", nullptr},
    {Eu_FX::RedPoint_EnemyShowed, "-2147483648", nullptr},
};

// The first stage's line, or nothing when no stage ended within kLongestStage of game time.
std::optional<StageLoop::StageReport> PlayOneStage(GameFixture& game) {
    std::optional<StageLoop::StageReport> played;
    StageLoop loop(game.GetGame(),
                   [&played](const StageLoop::StageReport& stage) { played = stage; },
                   {.player = StageLoop::Player::AimBot, .doubleSpeed = true});
    const auto frames = static_cast<long long>(kLongestStage / td::Game::kFrameTime);
    for (long long frame = 0; frame < frames && !played && loop.StopReason().empty(); ++frame) {
        loop.StepFrame();
    }
    return played;
}

int CountOf(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::ranges::count_if(
        lines, [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

class TamperedSave : public testing::TestWithParam<Tampered> {};

// A save edited by hand, or by a tester, may hold anything; whatever it holds, the next stage
// plays to its end, and the log says once which key held what and what the game used instead.
TEST_P(TamperedSave, PlaysAStageThatEnds) {
    const Tampered& c = GetParam();
    GameFixture::Options options{.seed = 3, .privacyAccepted = true, .loginChanges = ""};
    options.savedBeforeBoot[Eu_FX::Level] = kPlayedLevel;
    options.savedBeforeBoot[c.key] = c.value;
    GameFixture game(options);
    const std::optional<StageLoop::StageReport> played = PlayOneStage(game);

    ASSERT_TRUE(played) << "the stage never ended";
    const StageLoop::StageReport& stage = *played;
    EXPECT_GE(stage.level, 1);
    EXPECT_TRUE(stage.result == td::Eu_StageResult::Win ||
                stage.result == td::Eu_StageResult::Lose);
    EXPECT_TRUE(std::isfinite(stage.seconds) && stage.seconds > 0) << stage.seconds;
    EXPECT_TRUE(stage.wall >= 0 && stage.wall <= 1) << stage.wall;
    EXPECT_GE(stage.spawned, 1);
    EXPECT_GE(stage.killed, 0);

    const std::vector<std::string> faults = game.GetLog().Faults();
    const std::string subject = "save: " + std::string(td::FXName(c.key)) + " holds ";
    if (c.reported) {
        EXPECT_EQ(CountOf(faults, subject), 1) << "once per run, however often it is read";
        EXPECT_EQ(CountOf(faults, subject + c.value + ","), 1);
        EXPECT_EQ(CountOf(faults, c.reported), 1);
    } else {
        EXPECT_EQ(CountOf(faults, subject), 0);
    }
}

std::string CaseName(const testing::TestParamInfo<Tampered>& info) {
    std::string name = std::string(td::FXName(info.param.key)) + "_" + info.param.value;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Values, TamperedSave, testing::ValuesIn(kTampered), CaseName);

} // namespace
