/*
 * Gives navigation tests a world with physics and navigation installed, a floor and helpers that
 * add blocks and agents. Nothing is baked on construction: a test places its blocks first and then
 * bakes, so that they count in the mesh.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace navigation_test {

using engine::Vec3;

inline testing_support::TestWorldOptions WithNavigation(std::filesystem::path assets = {}) {
    testing_support::TestWorldOptions options;
    options.assetsDir = std::move(assets);
    options.install = [](engine::Engine& engine) {
        engine::InstallPhysics(engine);
        engine::InstallNavigation(engine);
    };
    return options;
}

// A 30 x 30 floor with its top at y = 0, in a scene that asks for navigation.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        // The same radius that Agent() gives its agents, so the mesh keeps the right distance from
        // walls for them.
        world.scene().SetSettings({{"navigation", {{"agentRadius", 0.4}}}});
        Block("Floor", {0, -0.5f, 0}, {30, 1, 30});
    }

    engine::Navigation& navigation() { return world.engine().GetSubsystem<engine::Navigation>(); }

    engine::GameObject& Block(std::string name, Vec3 position, Vec3 size) {
        engine::GameObject& object = world.Create(std::move(name), position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    engine::NavMeshAgent& Agent(Vec3 position, std::string name = "Agent") {
        engine::GameObject& object = world.Create(std::move(name), position);
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.SetRadius(0.4f);
        return agent;
    }

    // A failed assertion here returns from this helper only; the calling test is marked as failed
    // but carries on.
    void BakeAndSettle() {
        ASSERT_TRUE(navigation().Bake());
        world.Step();
    }

    // Members are built before the constructor's body runs, so the world is ready there although
    // it is declared last.
    testing_support::TestWorld world{WithNavigation()};
};

} // namespace navigation_test
