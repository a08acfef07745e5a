// One headless frame of the survival arena: the real scene, player, HUD and gun stickmen of both
// sides fighting each other and the player. The arena is filled to a cap of 10, 30 (as the game
// plays), 100 or 300 stickmen, then every iteration steps one frame of 1/60 s. The player is
// kept alive and fed, and the match clock is held, so the arena stays in play.
//
// Deaths are what make a frame dear (each leaves a ragdoll of eleven bodies for six seconds),
// and how often stickmen kill each other depends on how crowded the arena is. So that each size
// pays for the same share of deaths and ragdolls, the benchmark itself kills stickmen at a fixed
// rate per stickman, on top of the fights, and keeps the arena filled to its cap.
//
// The mixed crowd fills the cap of 30 with gun stickmen, zombies and spiders in equal thirds,
// with only the deaths of their fights; "per_enemy" is the frame time divided by the enemies
// registered, to compare the kinds.
#include "bench/support/GameEngine.h"
#include "bench/support/PeakMemory.h"
#include "engine/core/Engine.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/spawning/EnemySpawner.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using game::GameModel;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettleSeconds = 3.0f;
// About what 30 stickmen fighting each other and an idle player come to in the game.
constexpr float kDeathsPerStickmanSecond = 0.04f;
// New stickmen register a couple of frames after they spawn; topping up less often than that
// would count them twice.
constexpr int kFramesPerTopUp = 10;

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
    enum class Deaths { Paced, FromFightsOnly };

    // `stickmen` of the `cap` are gun stickmen; zombies and spiders in turn make up the rest.
    SurvivalArena(int cap, int stickmen, Deaths deaths)
        : engine_(bench_support::MakeGameEngine())
        , cap_(cap)
        , deaths_(deaths) {
        engine_->scenes().LoadSceneNow("Survival");
        Step();
        Step();
        spawner_ = engine_->FindObject("EnemySpawner")->GetComponent<game::EnemySpawner>();
        spawner_->SetMaxEnemies(cap);
        // Fill the arena at once rather than at the spawner's pace of one a second.
        while (GameModel::SpawnedStickmenCount < stickmen) {
            spawner_->SpawnStickman();
        }
        AddOtherKinds(cap - stickmen);
        for (float t = 0.0f; t < kSettleSeconds; t += kFrame) {
            Frame();
        }
        kills_ = 0;
    }

    // One frame of play, with this frame's share of deaths.
    void Frame() {
        if (deaths_ == Deaths::Paced) {
            PaceDeaths();
        }
        Step();
    }

    int Kills() const { return kills_; }

private:
    void Step() {
        KeepPlaying();
        engine_->Step(kFrame);
    }

    void PaceDeaths() {
        killsDue_ += static_cast<float>(cap_) * kDeathsPerStickmanSecond * kFrame;
        while (killsDue_ >= 1.0f && KillOne()) {
            killsDue_ -= 1.0f;
        }
        if (++frame_ % kFramesPerTopUp == 0) {
            for (int missing = cap_ - Registered(); missing > 0; --missing) {
                spawner_->SpawnStickman();
            }
        }
    }

    // The longest-registered enemy still alive, as though shot dead.
    bool KillOne() {
        if (!GameModel::Enemies) {
            return false;
        }
        for (const auto& enemy : *GameModel::Enemies) {
            if (enemy && enemy->HitPoints() >= 0.0f) {
                // Dying takes it off the registry: stop walking it here.
                enemy->GetDamage(enemy->HitPoints() + 1.0f, false);
                ++kills_;
                return true;
            }
        }
        return false;
    }

    // At the stickmen's own spawn points, so they meet the crowd and the player.
    void AddOtherKinds(int count) const {
        const auto& points = spawner_->PositionsPrisoners();
        for (int i = 0; i < count && !points.empty(); ++i) {
            const auto* point = points[static_cast<std::size_t>(i) % points.size()].Get();
            const auto kind =
                i % 2 == 0 ? game::LevelEnemyKind::Zombie : game::LevelEnemyKind::Spider;
            game::ObjectFactory::SpawnEnemy(kind, point->transform().Position());
        }
    }

    std::unique_ptr<engine::Engine> engine_;
    int cap_;
    Deaths deaths_;
    game::EnemySpawner* spawner_ = nullptr;
    float killsDue_ = 0.0f;
    int kills_ = 0;
    long frame_ = 0;
};

// One frame per iteration; reports the enemies registered on average and the time per enemy
// and frame.
void StepFrames(benchmark::State& state, SurvivalArena& arena) {
    double enemies = 0.0;
    for (auto _ : state) {
        arena.Frame();
        enemies += Registered();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["enemies"] = enemies / frames;
    state.counters["per_enemy"] =
        benchmark::Counter(enemies, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["kills_per_s"] = arena.Kills() / (frames * kFrame);
}

void BM_SurvivalFrame(benchmark::State& state) {
    const int cap = static_cast<int>(state.range(0));
    SurvivalArena arena(cap, cap, SurvivalArena::Deaths::Paced);
    StepFrames(state, arena);
    state.counters["peak_MB"] = static_cast<double>(bench_support::PeakMemoryKb()) / 1024.0;
}

BENCHMARK(BM_SurvivalFrame)
    ->Arg(10)
    ->Arg(game::EnemySpawner::kDefaultMaxEnemies)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SurvivalFrameMixedCrowd(benchmark::State& state) {
    const int cap = static_cast<int>(state.range(0));
    SurvivalArena arena(cap, cap / 3, SurvivalArena::Deaths::FromFightsOnly);
    StepFrames(state, arena);
}

BENCHMARK(BM_SurvivalFrameMixedCrowd)
    ->Arg(game::EnemySpawner::kDefaultMaxEnemies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
