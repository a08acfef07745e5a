#pragma once

#include "engine/core/Engine.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UiBar;
class UiLabel;
} // namespace engine

namespace game_tests {

struct GameWorldOptions {
    std::uint32_t seed = 1;
    // Settings folder; empty keeps the settings store in memory.
    std::filesystem::path dataDir = {};
    // Content folder; empty uses the game's assets.
    std::filesystem::path assetsDir = {};
    // Runs as inside the editor (--editor).
    bool editor = false;
};

// The whole game, headless, on the game's own content: every engine module and the game are
// installed and the game model is bound, starting from the process-start state. An empty
// scene "Test" is active until a test builds into it or loads a scene of the game. The log's
// capture sink answers what was logged.
class GameWorld {
public:
    explicit GameWorld(GameWorldOptions options = {});

    engine::Engine& engine() { return world_.engine(); }
    engine::CaptureSink& log() { return world_.log(); }
    engine::Scene& scene() { return world_.scene(); }

    void Step(int frames = 1, float dt = kDt) { world_.Step(frames, dt); }
    void StepSeconds(float seconds, float dt = kDt) { world_.StepSeconds(seconds, dt); }

    engine::GameObject& Create(std::string name, engine::Vec3 position = engine::Vec3(0.0f));
    // Builds objects (a scene's "objects" list, docs/content-format.md) into the active scene.
    void Build(std::vector<nlohmann::json> objects);
    // The player's stickman from its template, after its first frame, so that it is the game
    // model's player.
    engine::GameObject& SpawnPlayer(engine::Vec3 position);

    // Loads a scene now and fails the test when it is missing.
    void Load(std::string_view scene);
    enum class Enemies { Spawn, None };
    // Loads "Survival" for a side and runs its first frame, so the controller and the HUD have
    // started. Without enemies the arena's spawner is taken out before it acts, so nothing
    // fights the player and the test alone changes the game.
    void StartSurvival(int teamIndex = 1, Enemies enemies = Enemies::None);

    // An object by its path from a scene root, in any loaded scene; throws when it is missing.
    engine::GameObject& Object(std::string_view path);
    // An object by name at any depth of any loaded scene; null when there is none.
    engine::GameObject* Find(std::string_view name) { return engine().FindObject(name); }
    // The first component of type T on the object at `path`, or else below it (inactive
    // children included); throws when there is none.
    template <class T>
    T& Get(std::string_view path);
    const engine::UiLabel& Label(std::string_view path);
    const engine::UiBar& Bar(std::string_view path);
    bool IsShown(std::string_view path);

    // A finger tap on the centre of the control at `path`, over two frames, as a player would
    // do it: whatever lies on top at that point gets the press.
    void Tap(std::string_view path);

    static constexpr float kDt = testing_support::TestWorld::kDefaultDt;

private:
    testing_support::TestWorld world_;
};

// A test on a game world; a failing test shows what the engine logged.
class GameTest : public ::testing::Test {
protected:
    engine::Engine& engine() { return world.engine(); }
    void TearDown() override;

    GameWorld world;
};

// Names the cases of a parameterised test by their `name` member.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

// The analytics line of an event at the game's default (hard) difficulty.
std::string EventLine(std::string_view name, std::string_view difficulty = "Hard");

template <class T>
T& GameWorld::Get(std::string_view path) {
    T* component = Object(path).GetComponentInChildren<T>(true);
    if (component == nullptr) {
        throw std::runtime_error("no such component on " + std::string(path));
    }
    return *component;
}

} // namespace game_tests
