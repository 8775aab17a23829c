// What making an object from its description costs as the description grows: a template with a
// long list of behaviours must build in time linear in the list, wakes included.

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectBuilder.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

class Sleeper final : public engine::Behaviour {};

nlohmann::json ObjectWithBehaviours(benchmark::IterationCount count) {
    nlohmann::json components = nlohmann::json::array();
    for (benchmark::IterationCount i = 0; i < count; ++i)
        components.push_back({{"type", "Sleeper"}});
    return {{"name", "crowded"}, {"components", std::move(components)}};
}

void BM_BuildObjectWithManyBehaviours(benchmark::State& state) {
    const nlohmann::json description = ObjectWithBehaviours(state.range(0));
    for (auto _ : state) {
        engine::Scene scene;
        engine::ComponentRegistry::Instance().Register<Sleeper>("Sleeper");
        engine::ObjectBuilder(scene, "bench.json").Build(description);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildObjectWithManyBehaviours)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
