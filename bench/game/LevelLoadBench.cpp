// Loading a level of the levels mode: the host scene "GameLevels" is up, and each iteration
// loads one level scene on top of it, which bakes the navigation mesh of both, and takes it
// off again. The figure per level is what a player waits between pressing a level button (or
// "next level") and the level standing there, less the host's own load.
#include "bench/support/GameEngine.h"
#include "engine/navigation/Navigation.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void LevelLoadWithNavMeshBake(benchmark::State& state) {
    const std::string level = "Level" + std::to_string(state.range(0));
    const auto engine = bench_support::MakeGameEngine();
    // The host alone: no frame runs, so its controller never loads a level itself.
    engine->scenes().LoadSceneNow("GameLevels");
    auto& navigation = engine->GetSubsystem<engine::Navigation>();
    for (auto _ : state) {
        if (!engine->scenes().LoadSceneNow(level, engine::SceneLoadMode::Additive) ||
            !navigation.HasNavMesh()) {
            state.SkipWithError("the level did not load with a navigation mesh");
            break;
        }
        state.PauseTiming();
        engine->scenes().LoadSceneNow("GameLevels");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(LevelLoadWithNavMeshBake)->DenseRange(1, 15)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
