#pragma once

#include "engine/core/Engine.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace engine {
class UiBar;
class UiLabel;
} // namespace engine

namespace game_tests {

struct SurvivalWorldOptions {
    std::uint32_t seed = 1;
    // Settings folder; empty keeps the settings store in memory.
    std::filesystem::path dataDir;
    // Runs as inside the editor (--editor).
    bool editor = false;
};

// The whole game, headless, on the game's own content: every engine module and the game are
// installed and the game model is bound, starting from the process-start state.
class SurvivalWorld {
public:
    explicit SurvivalWorld(SurvivalWorldOptions options = {});

    engine::Engine& engine() { return world_.engine(); }
    engine::CaptureSink& log() { return world_.log(); }

    // Loads a scene now and fails the test when it is missing.
    void Load(std::string_view scene);
    enum class Enemies { Spawn, None };
    // Loads "Survival" for a side and runs its first frame, so the controller and the HUD have
    // started. Without enemies the arena's spawner is taken out before it acts, so nothing
    // fights the player and the test alone changes the game.
    void StartSurvival(int teamIndex = 1, Enemies enemies = Enemies::None);

    void Step(int frames = 1) { world_.Step(frames, kDt); }
    void StepSeconds(float seconds) { world_.StepSeconds(seconds, kDt); }

    // An object by its path from a scene root, in any loaded scene; throws when it is missing.
    engine::GameObject& Object(std::string_view path);
    template <class T>
    T& Get(std::string_view path);
    const engine::UiLabel& Label(std::string_view path);
    const engine::UiBar& Bar(std::string_view path);
    bool IsShown(std::string_view path);

    // A finger tap on the centre of the control at `path`, over two frames, as a player would
    // do it: whatever lies on top at that point gets the press.
    void Tap(std::string_view path);

    int CountLines(std::string_view line);
    bool HasLine(std::string_view line) { return CountLines(line) > 0; }
    // Lines of the log from `from` on that begin with `prefix`.
    std::vector<std::string> LinesStartingWith(std::string_view prefix, std::size_t from = 0);

    static constexpr float kDt = 1.0f / 60.0f;

private:
    testing_support::TestWorld world_;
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
T& SurvivalWorld::Get(std::string_view path) {
    T* component = Object(path).GetComponent<T>();
    if (component == nullptr) {
        throw std::runtime_error("no such component on " + std::string(path));
    }
    return *component;
}

} // namespace game_tests
