#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace arena_tests {

class ProbeEnemy;

// A headless game world (every engine module and the game installed, the game's own assets)
// with an empty scene, into which a test builds its arena from content text.
class ArenaTest : public ::testing::Test {
protected:
    explicit ArenaTest(std::string sceneName = "Test");

    engine::Engine& engine() { return world.engine(); }

    // Builds the objects (a scene's "objects" list, in the content format) into the scene.
    void Build(const nlohmann::json& objects);
    // The object of that name; fails the test when there is none.
    engine::GameObject& Object(std::string_view name);
    template <class T>
    T& Get(std::string_view objectName) {
        T* component = Object(objectName).GetComponentInChildren<T>(true);
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + std::string(objectName));
        }
        return *component;
    }

    // A standing enemy of `team` at `position`, not yet in the registry.
    ProbeEnemy& AddProbe(int team, engine::Vec3 position);
    // The same, listed in the registry like a living enemy.
    ProbeEnemy& AddRegisteredEnemy(int team, engine::Vec3 position);
    // The player's stickman from its template, started, so that it is the game model's player.
    engine::GameObject& SpawnPlayer(engine::Vec3 position);
    // How many log lines read exactly `line`.
    int LogCount(std::string_view line);
    int ContentErrors() { return engine().ContentErrorCount(); }

    testing_support::TestWorld world;
};

// An analytics line as the game model writes it in hard mode.
std::string EventLine(std::string_view name);

} // namespace arena_tests
