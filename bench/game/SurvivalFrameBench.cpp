// One headless frame of the survival arena: the real scene, player, HUD and gun stickmen of both
// sides fighting each other and the player. The arena is filled to the spawner's cap first (30,
// as the game plays; 300 as a load test), then every iteration steps one frame of 1/60 s. The
// player is kept alive and fed, and the match clock is held, so the arena stays in play. The
// mixed crowd fills the same cap with gun stickmen, zombies and spiders in equal thirds;
// "per_enemy" is the frame time divided by the enemies registered, to compare the two.
#include "app/Modules.h"
#include "bench/support/PeakMemory.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/spawning/EnemySpawner.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using game::GameModel;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettleSeconds = 3.0f;

void KeepPlaying() {
    GameModel::AddHealth(1.0f);
    GameModel::SetFood(1.0f);
    GameModel::MatchTimeLeft = 1.0e6f;
}

int Registered() {
    return GameModel::Enemies ? static_cast<int>(GameModel::Enemies->size()) : 0;
}

class SurvivalArena {
public:
    // `stickmen` of the `cap` are gun stickmen; zombies and spiders in turn make up the rest.
    SurvivalArena(int cap, int stickmen)
        : world(Options()) {
        world.engine().scenes().LoadSceneNow("Survival");
        world.Step(2, kFrame);
        KeepPlaying();
        auto* spawner =
            world.engine().FindObject("EnemySpawner")->GetComponent<game::EnemySpawner>();
        spawner->SetMaxEnemies(cap);
        // Fill the arena at once rather than at the spawner's pace of one a second.
        while (GameModel::SpawnedStickmenCount < stickmen) {
            spawner->SpawnStickman();
        }
        AddOtherKinds(*spawner, cap - stickmen);
        for (float t = 0.0f; t < kSettleSeconds; t += kFrame) {
            KeepPlaying();
            world.Step(1, kFrame);
        }
    }
    explicit SurvivalArena(int cap)
        : SurvivalArena(cap, cap) {}

    testing_support::TestWorld world;

private:
    // At the stickmen's own spawn points, so they meet the crowd and the player.
    static void AddOtherKinds(const game::EnemySpawner& spawner, int count) {
        const auto& points = spawner.PositionsPrisoners();
        for (int i = 0; i < count && !points.empty(); ++i) {
            const auto* point = points[static_cast<std::size_t>(i) % points.size()].Get();
            const auto kind =
                i % 2 == 0 ? game::LevelEnemyKind::Zombie : game::LevelEnemyKind::Spider;
            game::ObjectFactory::SpawnEnemy(kind, point->transform().Position());
        }
    }

    static testing_support::TestWorldOptions Options() {
        testing_support::TestWorldOptions options;
        options.install = app::InstallModules;
        return options;
    }
};

// Seconds of frame per registered enemy, from the enemies summed over every iteration.
benchmark::Counter PerEnemy(double enemies) {
    return benchmark::Counter(enemies, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame per iteration; reports the enemies registered on average and the time per enemy.
void StepFrames(benchmark::State& state, SurvivalArena& arena) {
    double enemies = 0.0;
    for (auto _ : state) {
        KeepPlaying();
        arena.world.Step(1, kFrame);
        enemies += Registered();
    }
    state.counters["enemies"] = enemies / static_cast<double>(state.iterations());
    state.counters["per_enemy"] = PerEnemy(enemies);
}

void BM_SurvivalFrame(benchmark::State& state) {
    SurvivalArena arena(static_cast<int>(state.range(0)));
    StepFrames(state, arena);
    state.counters["peak_MB"] = static_cast<double>(bench_support::PeakMemoryKb()) / 1024.0;
}

BENCHMARK(BM_SurvivalFrame)
    ->Arg(game::EnemySpawner::kDefaultMaxEnemies)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SurvivalFrameMixedCrowd(benchmark::State& state) {
    const int cap = static_cast<int>(state.range(0));
    SurvivalArena arena(cap, cap / 3);
    StepFrames(state, arena);
}

BENCHMARK(BM_SurvivalFrameMixedCrowd)
    ->Arg(game::EnemySpawner::kDefaultMaxEnemies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
