/*
 * Times two physics workloads on the same arena of 36 obstacles and 30 capsules: a fan of raycasts
 * and a single physics step. Each benchmark builds its own arena and steps it once before the
 * timed loop, so setup and the first step are not measured.
 */
#include "bench/physics/BenchArena.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// The player's target search: 17 parallel rays from 9 units below to 7 above its position,
// 400 units along its forward direction, nearest hit only.
void BM_RaycastFan(benchmark::State& state) {
    bench::BenchArena arena;
    arena.AddObstacles(36);
    arena.AddCapsuleBodies(30);
    arena.engine().Step(1.0f / 60.0f);
    const auto& physics = arena.engine().GetSubsystem<engine::Physics>();
    const engine::Vec3 origin(0, 1, -60);
    const engine::Vec3 forward(0, 0, 1);
    int hits = 0;
    for (auto _ : state) {
        // The origin is at y = 1, so the rays run at heights -8 to 8.
        for (int k = -9; k <= 7; ++k) {
            const auto hit = physics.Raycast(origin + engine::Vec3(0, k, 0), forward, 400.0f);
            hits += hit ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    // The sum covers all iterations; dividing gives the average per fan, at most 17.
    state.counters["hitsPerFan"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastFan)->Unit(benchmark::kMicrosecond);

// One physics step of the same arena with the capsules moving, trigger contacts included.
void BM_PhysicsStep(benchmark::State& state) {
    bench::BenchArena arena;
    arena.AddObstacles(36);
    arena.AddCapsuleBodies(30);
    auto& physics = arena.engine().GetSubsystem<engine::Physics>();
    std::vector<engine::Transform*> capsules;
    for (engine::GameObject* object : arena.engine().FindObjectsWithTag("Untagged")) {
        // Picks out the capsule bodies; blocks and hit zones have no CharacterController.
        if (object->GetComponent<engine::CharacterController>() != nullptr) {
            capsules.push_back(&object->transform());
        }
    }
    physics.StepPhysics(physics.FixedTimeStep());
    float t = 0.0f;
    for (auto _ : state) {
        t += physics.FixedTimeStep();
        for (engine::Transform* capsule : capsules) {
            // Each move is 0.05 long and its direction turns with t, so the capsules circle near
            // their start instead of drifting off however many iterations run.
            capsule->Translate({0.05f * std::sin(t), 0, 0.05f * std::cos(t)});
        }
        physics.StepPhysics(physics.FixedTimeStep());
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
