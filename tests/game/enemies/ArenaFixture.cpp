#include "ArenaFixture.h"

#include "app/Modules.h"
#include "engine/content/SceneLoader.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"

#include <algorithm>

namespace arena_tests {

namespace {
testing_support::TestWorldOptions GameOptions() {
    testing_support::TestWorldOptions options;
    options.install = app::InstallModules;
    return options;
}
} // namespace

ArenaTest::ArenaTest(std::string sceneName)
    : world(GameOptions()) {
    if (sceneName != world.scene().Name()) {
        engine().scenes().CreateScene(std::move(sceneName));
    }
}

void ArenaTest::Build(const nlohmann::json& objects) {
    engine::SceneLoader::BuildScene(engine(), world.scene(), {{"objects", objects}}, "test arena");
}

engine::GameObject& ArenaTest::Object(std::string_view name) {
    engine::GameObject* object = engine().FindObject(name);
    if (object == nullptr) {
        throw std::runtime_error("no object " + std::string(name));
    }
    return *object;
}

game::EnemyBase& ArenaTest::AddRegisteredEnemy(int team, engine::Vec3 position) {
    engine::GameObject& object = world.Create("Enemy" + std::to_string(team), position);
    object.SetTag("Enemy");
    auto& enemy = object.AddComponent<game::EnemyBase>();
    enemy.Team = team;
    game::GameModel::RegisterEnemy(&enemy);
    return enemy;
}

int ArenaTest::LogCount(std::string_view line) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::string EventLine(std::string_view name) {
    return "Log event = v1.06  ( Hard ) " + std::string(name);
}

} // namespace arena_tests
