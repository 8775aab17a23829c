// What a frame of real battle costs: the headless game playing normal stages with the aiming
// bot, at the progress a player would have reached by stage 10, 40 and 80. Each iteration is one
// frame; a finished stage is played again from the same save, so the field stays busy.

#include "app/StageLoop.h"
#include "balance/ConfigManager.h"
#include "battle/EnemyManager.h"
#include "engine/Resources.h"
#include "game/Game.h"
#include "persistence/SaveData.h"
#include "services/PrivacyPolicy.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A player who buys a crossbow level about every other stage and a skill level every third,
// and half of whose wins were easy enough to step the difficulty up.
void PutTypicalProgress(int level) {
    using td::ConfigManager;
    td::SaveData& save = *td::SaveData::Instance();
    const int easyWins = level / 2;
    save.PutLevel(level);
    save.SetInt(td::Eu_FX::AtkLv, std::min(40, 1 + level / 2));
    save.SetInt(td::Eu_FX::SkillLv, 1 + level / 3);
    save.SetInt(td::Eu_FX::LevelExpectHP,
                std::min(ConfigManager::HpDiff_Max,
                         ConfigManager::HpDiff_Default +
                             ConfigManager::Instance()->HpDiff_Change * easyWins));
    save.SetInt(
        td::Eu_FX::Diff_MoveSpeed,
        std::min(ConfigManager::SpeedDiff_Max,
                 ConfigManager::SpeedDiff_Default + ConfigManager::SpeedDiff_Change * easyWins));
    save.SetInt(
        td::Eu_FX::Diff_RoundInterval,
        std::max(ConfigManager::RoundDiff_Min,
                 ConfigManager::RoundDiff_Default + ConfigManager::RoundDiff_Change * easyWins));
}

void BM_BattleFrameWithTheAimingBot(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::Engine::Setup setup;
    setup.dataFolder = engine::Resources::LocateDataFolder(std::nullopt);
    setup.seed = 3;
    td::Game game(std::move(setup));
    td::PrivacyPolicy::StoreConsent();
    PutTypicalProgress(level);
    int stages = 0;
    td::StageLoop loop(game,
                       [level, &stages](const td::StageLoop::StageReport&) {
                           ++stages;
                           PutTypicalProgress(level);
                       },
                       {.player = td::StageLoop::Player::AimBot});
    double alive = 0;
    for (auto _ : state) {
        loop.StepFrame();
        alive += static_cast<double>(td::EnemyManager::Instance()->AllEnemies().size());
    }
    if (!loop.StopReason().empty()) state.SkipWithError(loop.StopReason().c_str());
    state.counters["enemies_alive"] = benchmark::Counter(alive, benchmark::Counter::kAvgIterations);
    state.counters["stages"] = stages;
}
BENCHMARK(BM_BattleFrameWithTheAimingBot)
    ->Arg(10)
    ->Arg(40)
    ->Arg(80)
    ->Iterations(60 * 60 * 3)
    ->Unit(benchmark::kMicrosecond);

} // namespace
