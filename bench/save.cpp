// What the save costs. Nothing is cached, so every read is a key encoding, a store lookup and
// a value decoding, and every write two encodings and a write that is on disk when it returns;
// the game reads keys freely, several in one operation.

#include "engine/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferenceStore.h"
#include "game/SavedState.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "persistence/Tool_RunTime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// The build's codec settings and a scene for the bus the save announces on.
struct Settings {
    engine::Resources resources{engine::Resources::LocateDataFolder(std::nullopt)};
    td::Deployment deployment{resources};
    engine::Scene scene;
    engine::Random random{1};
};

void BM_ToFX(benchmark::State& state) {
    const Settings settings;
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(td::Tool_RunTime::ToFX(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ToFX)->Arg(8)->Arg(64)->Arg(4096);

void BM_FromFX(benchmark::State& state) {
    const Settings settings;
    const std::string encoded =
        td::Tool_RunTime::ToFX(std::string(static_cast<std::size_t>(state.range(0)), 'x'));
    for (auto _ : state) benchmark::DoNotOptimize(td::Tool_RunTime::FromFX(encoded));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FromFX)->Arg(8)->Arg(64)->Arg(4096);

void BM_CompressAnalyticsBatch(benchmark::State& state) {
    std::string batch;
    while (batch.size() < 8192) batch += "onStageStart|12|2026-12-23 12:00:00|Level,12;";
    for (auto _ : state) benchmark::DoNotOptimize(td::Tool_RunTime::Compress(batch));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(batch.size()));
}
BENCHMARK(BM_CompressAnalyticsBatch);

void BM_SaveGetInt(benchmark::State& state) {
    Settings settings;
    engine::MemoryPreferenceStore store;
    const td::SavedState saved(store, settings.random);
    td::SaveData& save = *td::SaveData::Instance();
    save.SetInt(td::Eu_FX::Money, 1234);
    for (auto _ : state) benchmark::DoNotOptimize(save.GetInt(td::Eu_FX::Money));
}
BENCHMARK(BM_SaveGetInt);

// A write to the player's save on disk, durable when it returns; a counter that no one listens
// to, as the ad and analytics counters are.
void BM_SaveOperateIntOnDisk(benchmark::State& state) {
    Settings settings;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tdgame-bench-save";
    std::filesystem::remove_all(folder);
    {
        const std::unique_ptr<engine::SqlitePreferenceStore> store =
            engine::SqlitePreferenceStore::OpenInFolder(folder);
        const td::SavedState saved(*store, settings.random);
        td::SaveData& save = *td::SaveData::Instance();
        for (auto _ : state) benchmark::DoNotOptimize(save.OperateInt(td::Eu_FX::ADID, 1));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveOperateIntOnDisk)->Unit(benchmark::kMicrosecond);

} // namespace
