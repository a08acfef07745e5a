/*
 * Builds a flat, walled arena out of box colliders inside an engine that the benchmark then fills
 * and drives. The constructor installs the modules, creates the scene and adds the floor and four
 * walls; AddObstacles and AddCapsuleBodies put more objects in when asked. Nothing here advances
 * time, so the caller steps the engine, or one of its subsystems, through engine().
 */
#pragma once

// A headless engine holding a survival-sized arena, for the physics and navigation benchmarks.

#include "engine/content/ContentModule.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"

#include <random>
#include <string>

namespace bench {

using engine::Vec3;

class BenchArena {
public:
    static constexpr float kSize = 200.0f;

    BenchArena()
        : engine_(Config()) {
        engine::InstallContent(engine_);
        engine::InstallPhysics(engine_);
        engine::InstallNavigation(engine_);
        engine_.scenes().CreateScene("Arena").SetSettings({{"navigation", {{"agentRadius", 0.4}}}});
        // The slab is 1 thick and centred at -0.5, so its top lies at y = 0. The walls are 4 high
        // and centred at 2, so they stand on it.
        Block("Ground", {0, -0.5f, 0}, {kSize, 1, kSize});
        const float half = kSize / 2.0f;
        Block("WallNorth", {0, 2, half}, {kSize, 4, 1});
        Block("WallSouth", {0, 2, -half}, {kSize, 4, 1});
        Block("WallEast", {half, 2, 0}, {1, 4, kSize});
        Block("WallWest", {-half, 2, 0}, {1, 4, kSize});
    }

    engine::Engine& engine() { return engine_; }

    // Crates and low walls on a grid, leaving the centre free.
    void AddObstacles(int count) {
        // Column and row both wrap at six, which gives 36 distinct places. Index 0 lands at (-68,
        // -68) after the shift of 7, and index 36 would land there again.
        const int perRow = 6;
        for (int i = 0; i < count; ++i) {
            const float x = -75.0f + 30.0f * static_cast<float>(i % perRow);
            const float z = -75.0f + 30.0f * static_cast<float>(i / perRow % perRow);
            const Vec3 size = i % 3 == 0 ? Vec3(12, 1.5f, 1) : Vec3(3, 2, 3);
            Block("Obstacle" + std::to_string(i), {x + 7, size.y / 2, z + 7}, size);
        }
    }

    // Upright capsules the size of a stickman, each with a wide hit-zone trigger as the enemies
    // carry, scattered in front of the arena's south end.
    void AddCapsuleBodies(int count) {
        // The fixed seed gives the same layout for the same count on every run, so timings stay
        // comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-30.0f, 30.0f);
        std::uniform_real_distribution<float> ahead(-40.0f, 60.0f);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& body = engine_.CreateObject("Enemy" + std::to_string(i));
            body.transform().SetPosition({across(random), 1, ahead(random)});
            body.AddComponent<engine::CharacterController>();
            engine::GameObject& zone = engine_.CreateObject("HitZone");
            zone.transform().SetParent(&body.transform(), false);
            zone.transform().SetLocalScale({4.27f, 5, 4.27f});
            auto& trigger = zone.AddComponent<engine::BoxCollider>();
            trigger.SetSize({0.3f, 0.4f, 0.3f});
            trigger.SetTrigger(true);
        }
    }

private:
    // Static because it runs in the initializer of engine_, before the arena is fully constructed.
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.headless = true;
        return config;
    }

    void Block(std::string name, Vec3 position, Vec3 size) {
        engine::GameObject& object = engine_.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    }

    engine::Engine engine_;
};

} // namespace bench
