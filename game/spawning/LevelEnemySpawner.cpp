/*
 * Creates one enemy at its own position whenever its countdown drops below zero, then draws the
 * next interval, which the player's kills shorten.
 */
#include "game/spawning/LevelEnemySpawner.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

namespace game {

namespace {

constexpr int kMinInterval = 10;
constexpr int kMaxInterval = 19;
// What an interval shortened below the minimum by the player's kills becomes.
constexpr int kShortenedInterval = 11;

} // namespace

void LevelEnemySpawner::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<LevelEnemySpawner>("LevelEnemySpawner")
        .Field("_countdown", &LevelEnemySpawner::_countdown)
        .Field("_enemy", &LevelEnemySpawner::_enemy);
}

void LevelEnemySpawner::Update() {
    _countdown -= engine().time().DeltaTime();
    if (_countdown >= 0.0f) {
        return;
    }
    const int interval = engine().random().Range(kMinInterval, kMaxInterval) - GameModel::Kills;
    // With 5 kills the draw gives 5 to 14: 5 to 9 become 11, while 10 to 14 stay. From 10 kills on
    // it is always 11.
    _countdown = static_cast<float>(interval < kMinInterval ? kShortenedInterval : interval);
    ObjectFactory::SpawnEnemy(_enemy, transform().Position());
}

} // namespace game
