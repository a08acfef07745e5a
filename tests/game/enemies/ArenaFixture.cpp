/*
 * Sets up the scene and the probe enemies for arena tests, and writes down the damage each probe
 * receives.
 */
#include "ArenaFixture.h"

#include "ProbeEnemy.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"

namespace arena_tests {

ArenaTest::ArenaTest(std::string sceneName) {
    // The world already has a scene, so another is created only when the test asks for a different
    // name.
    if (sceneName != world.scene().Name()) {
        engine().scenes().CreateScene(std::move(sceneName));
    }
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

// Adds one entry to each of three lists per hit. `calls` also receives the deaths, so its indices
// do not match those of the other two once an enemy has died.
void ProbeEnemy::OnGetDamage(bool byPlayer) {
    calls.push_back(byPlayer ? "damage by player" : "damage");
    hitPointsAfterDamage.push_back(_hitPoints);
    damageTimes.push_back(engine().time().SceneTime());
}

} // namespace arena_tests
