#include "support/GameWorld.h"

#include "app/Modules.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

#include <iostream>

namespace game_tests {

namespace {
testing_support::TestWorldOptions WorldOptions(const GameWorldOptions& options) {
    testing_support::TestWorldOptions world;
    world.seed = options.seed;
    world.dataDir = options.dataDir;
    world.assetsDir = options.assetsDir;
    world.editor = options.editor;
    world.install = app::InstallModules;
    return world;
}
} // namespace

GameWorld::GameWorld(GameWorldOptions options)
    : world_(WorldOptions(options)) {}

engine::GameObject& GameWorld::Create(std::string name, engine::Vec3 position) {
    return world_.Create(std::move(name), position);
}

void GameWorld::Build(std::vector<nlohmann::json> objects) {
    const nlohmann::json document{{"objects", std::move(objects)}};
    engine::SceneLoader::BuildScene(engine(), scene(), document, "test");
}

engine::GameObject& GameWorld::SpawnPlayer(engine::Vec3 position) {
    engine::GameObject* player = game::ObjectFactory::Spawn("Game/Stickman", position);
    if (player == nullptr) {
        throw std::runtime_error("no player template");
    }
    Step();
    return *player;
}

void GameWorld::Load(std::string_view scene) {
    ASSERT_TRUE(engine().scenes().LoadSceneNow(scene)) << "scene " << scene;
}

void GameWorld::StartSurvival(int teamIndex, Enemies enemies) {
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

engine::GameObject& GameWorld::Object(std::string_view path) {
    for (engine::Scene* scene : engine().scenes().AllScenes()) {
        if (engine::GameObject* found = scene->FindByPath(path)) {
            return *found;
        }
    }
    throw std::runtime_error("no object at " + std::string(path));
}

const engine::UiLabel& GameWorld::Label(std::string_view path) {
    return Get<engine::UiLabel>(path);
}

const engine::UiBar& GameWorld::Bar(std::string_view path) {
    return Get<engine::UiBar>(path);
}

bool GameWorld::IsShown(std::string_view path) {
    return Object(path).ActiveInHierarchy();
}

void GameWorld::Tap(std::string_view path) {
    auto& input = engine().GetSubsystem<engine::Input>();
    const engine::Rect rect = Get<engine::UiControl>(path).ScreenRect();
    const engine::Vec2 centre = (rect.Min() + rect.Max()) * 0.5f;
    input.OnPointerMove(centre / input.ScreenSize());
    input.OnPointerButton(true);
    Step();
    input.OnPointerButton(false);
    Step();
}

void GameTest::TearDown() {
    if (HasFailure()) {
        for (const std::string& line : world.log().Lines()) {
            std::cerr << "log: " << line << '\n';
        }
    }
}

std::string EventLine(std::string_view name, std::string_view difficulty) {
    return "Log event = " + std::string(game::GameModel::Version) + " ( " +
           std::string(difficulty) + " ) " + std::string(name);
}

} // namespace game_tests
