#include "bench/physics/BenchArena.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Baking the navigation mesh of a 200 x 200 arena with three dozen obstacles.
void BM_BakeArena(benchmark::State& state) {
    bench::BenchArena arena;
    arena.AddObstacles(36);
    auto& navigation = arena.engine().GetSubsystem<engine::Navigation>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(navigation.Bake());
    }
}
BENCHMARK(BM_BakeArena)->Unit(benchmark::kMillisecond);

// One crowd update of 30 agents crossing the arena, with or without enemy bodies (a controller
// and a hit zone, which follow the agents) on their objects.
void BM_CrowdUpdate(benchmark::State& state) {
    const bool withBodies = state.range(0) != 0;
    bench::BenchArena arena;
    arena.AddObstacles(36);
    engine::Engine& engine = arena.engine();
    auto& navigation = engine.GetSubsystem<engine::Navigation>();
    navigation.Bake();
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject& object = engine.CreateObject("Agent");
        object.transform().SetPosition({-45.0f + 3.0f * static_cast<float>(i), 0, -80});
        if (withBodies) {
            object.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        }
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.SetRadius(0.4f);
        agent.SetSpeed(8.0f);
        agents.push_back(&agent);
    }
    navigation.AfterUpdate(kFrame);
    int frame = 0;
    for (auto _ : state) {
        // New destinations every ten seconds, across the arena and back, as enemies chase.
        if (frame++ % 600 == 0) {
            const float z = (frame / 600) % 2 == 0 ? 80.0f : -80.0f;
            for (std::size_t i = 0; i < agents.size(); ++i) {
                agents[i]->SetDestination({-45.0f + 3.0f * static_cast<float>(i), 0, z});
            }
        }
        navigation.AfterUpdate(kFrame);
    }
}
BENCHMARK(BM_CrowdUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
