// What a stage start's spawn plan costs. It is built while the menu closes, from the save (read
// afresh at every query) and the enemy and skill tables, so a plan of many rounds and singles
// must stay well inside a frame.

#include "balance/ConfigManager.h"
#include "battle/SkillManager.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/BattleTables.h"
#include "game/SavedState.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

// A save on an in-memory store with the shipped tables, at one stage level and attack level.
struct Stage {
    Stage(int level, int atkLv) {
        save.SetString(td::Eu_FX::Level, std::to_string(level), true);
        save.SetString(td::Eu_FX::AtkLv, std::to_string(atkLv), true);
        td::SkillManager::Instance()->OnStageStart();
    }
    engine::Resources resources{engine::Resources::LocateDataFolder(std::nullopt)};
    td::Deployment deployment{resources};
    engine::Scene scene;
    engine::Random random{1};
    engine::MemoryPreferenceStore store;
    td::SavedState state{store, random};
    td::SaveData& save = *td::SaveData::Instance();
    td::BattleTables tables{resources};
};

void BM_StagePlan(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    td::ConfigManager& config = *td::ConfigManager::Instance();
    std::size_t entries = 0;
    for (auto _ : state) {
        config.GenSpawnInfoList();
        entries = config.SpawnInfoList.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_StagePlan)->Args({2, 1})->Args({30, 1})->Args({200, 1})->Args({200, 40});

} // namespace
