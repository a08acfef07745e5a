/*
 * Runs the whole game for a test: it builds the world with the app's modules installed, loads
 * scenes, feeds in pointer input and reads back objects and log lines. Lookups by path all end in
 * `Object`, which Label, Bar and Tap reach through `Get`, so a wrong path throws instead of giving
 * null. Input and loading take effect over frames, which is why StartSurvival and Tap step the
 * world themselves.
 */
#include "game/SurvivalWorld.h"

#include "app/Modules.h"
#include "engine/input/Input.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace game_tests {

namespace {
// A separate function because `world_` is built in the constructor's initialiser list and needs
// its options complete by then.
testing_support::TestWorldOptions WorldOptions(const SurvivalWorldOptions& options) {
    testing_support::TestWorldOptions world;
    world.seed = options.seed;
    world.dataDir = options.dataDir;
    world.editor = options.editor;
    world.install = app::InstallModules;
    return world;
}
} // namespace

SurvivalWorld::SurvivalWorld(SurvivalWorldOptions options)
    : world_(WorldOptions(options)) {}

void SurvivalWorld::Load(std::string_view scene) {
    // A failed ASSERT leaves only this function; the caller carries on unless it checks for the
    // failure.
    ASSERT_TRUE(engine().scenes().LoadSceneNow(scene)) << "scene " << scene;
}

void SurvivalWorld::StartSurvival(int teamIndex, Enemies enemies) {
    // Set before the load, so the side is already in place when the scene's objects start.
    game::GameModel::TeamIndex = teamIndex;
    Load("Survival");
    if (enemies == Enemies::None) {
        // Inactive, it never updates; destroyed, the spawns the controller schedules on it
        // never run.
        engine::GameObject& spawner = Object("EnemySpawner");
        spawner.SetActive(false);
        engine().Destroy(spawner);
    }
    Step();
}

engine::GameObject& SurvivalWorld::Object(std::string_view path) {
    // If several scenes have an object at the same path, the first scene in the list wins.
    for (engine::Scene* scene : world_.engine().scenes().AllScenes()) {
        if (engine::GameObject* found = scene->FindByPath(path)) {
            return *found;
        }
    }
    throw std::runtime_error("no object at " + std::string(path));
}

const engine::UiLabel& SurvivalWorld::Label(std::string_view path) {
    return Get<engine::UiLabel>(path);
}

const engine::UiBar& SurvivalWorld::Bar(std::string_view path) {
    return Get<engine::UiBar>(path);
}

bool SurvivalWorld::IsShown(std::string_view path) {
    return Object(path).ActiveInHierarchy();
}

void SurvivalWorld::Tap(std::string_view path) {
    auto& input = engine().GetSubsystem<engine::Input>();
    const engine::Rect rect = Get<engine::UiControl>(path).ScreenRect();
    const engine::Vec2 centre = (rect.Min() + rect.Max()) * 0.5f;
    // The pointer position is given as a fraction of the screen: a centre at (200, 150) on an 800
    // by 600 screen becomes (0.25, 0.25).
    input.OnPointerMove(centre / input.ScreenSize());
    input.OnPointerButton(true);
    // The press gets a frame of its own, so it is seen as held before the release arrives.
    Step();
    input.OnPointerButton(false);
    Step();
}

int SurvivalWorld::CountLines(std::string_view line) {
    // Counts lines equal to the whole text, not lines that merely contain it.
    const auto& lines = world_.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::vector<std::string> SurvivalWorld::LinesStartingWith(std::string_view prefix,
                                                          std::size_t from) {
    std::vector<std::string> found;
    const auto& lines = world_.log().Lines();
    // A start at or past the end of the log yields an empty list.
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) {
            found.push_back(lines[i]);
        }
    }
    return found;
}

std::string EventLine(std::string_view name, std::string_view difficulty) {
    return "Log event = " + std::string(game::GameModel::Version) + " ( " +
           std::string(difficulty) + " ) " + std::string(name);
}

} // namespace game_tests
