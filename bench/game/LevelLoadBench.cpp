// Loading a level of the levels mode: the host scene "GameLevels" is up, and each iteration
// loads one level scene on top of it, which bakes the navigation mesh of both, and takes it
// off again. The figure per level is what a player waits between pressing a level button (or
// "next level") and the level standing there, less the host's own load.
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

testing_support::TestWorldOptions Options() {
    testing_support::TestWorldOptions options;
    options.install = app::InstallModules;
    return options;
}

void LevelLoadWithNavMeshBake(benchmark::State& state) {
    const std::string level = "Level" + std::to_string(state.range(0));
    testing_support::TestWorld world(Options());
    // The host alone: no frame runs, so its controller never loads a level itself.
    world.engine().scenes().LoadSceneNow("GameLevels");
    auto& navigation = world.engine().GetSubsystem<engine::Navigation>();
    for (auto _ : state) {
        if (!world.engine().scenes().LoadSceneNow(level, engine::SceneLoadMode::Additive) ||
            !navigation.HasNavMesh()) {
            state.SkipWithError("the level did not load with a navigation mesh");
            break;
        }
        state.PauseTiming();
        world.engine().scenes().LoadSceneNow("GameLevels");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(LevelLoadWithNavMeshBake)->DenseRange(1, 15)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
