#include "ArenaFixture.h"

#include "ProbeEnemy.h"
#include "app/Modules.h"
#include "engine/content/SceneLoader.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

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

ProbeEnemy& ArenaTest::AddProbe(int team, engine::Vec3 position) {
    engine::GameObject& object = world.Create("Probe" + std::to_string(team), position);
    object.SetTag("Enemy");
    // A body for rays to hit, the size of a stickman's.
    auto& body = object.AddComponent<engine::CapsuleCollider>();
    body.SetRadius(0.4f);
    body.SetHeight(2.4f);
    auto& enemy = object.AddComponent<ProbeEnemy>();
    enemy.Team = team;
    return enemy;
}

ProbeEnemy& ArenaTest::AddRegisteredEnemy(int team, engine::Vec3 position) {
    ProbeEnemy& enemy = AddProbe(team, position);
    game::GameModel::RegisterEnemy(&enemy);
    return enemy;
}

engine::GameObject& ArenaTest::SpawnPlayer(engine::Vec3 position) {
    engine::GameObject* player = game::ObjectFactory::Spawn("Game/Stickman", position);
    if (player == nullptr) {
        throw std::runtime_error("no player template");
    }
    world.Step();
    return *player;
}

int ArenaTest::LogCount(std::string_view line) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void ProbeEnemy::OnGetDamage(bool byPlayer) {
    calls.push_back(byPlayer ? "damage by player" : "damage");
    hitPointsAfterDamage.push_back(_hitPoints);
    damageTimes.push_back(engine().time().SceneTime());
}

std::string EventLine(std::string_view name) {
    return "Log event = v1.06  ( Hard ) " + std::string(name);
}

} // namespace arena_tests
