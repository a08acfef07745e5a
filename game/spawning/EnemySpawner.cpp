/*
 * Spawns stickmen for two teams, one at a time, by a countdown and by the number of registered
 * enemies. StartSpawn creates the enemy registry if needed and schedules a first wave and a
 * clean-up; from then on Update asks ShouldSpawn each frame. Every spawn goes through
 * SpawnStickman, which restarts the countdown, picks the side, then a point, then creates the
 * stickman. The registry, kill count and living counts are shared through GameModel.
 */
#include "game/spawning/EnemySpawner.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

#include <string>

namespace game {

namespace {

// Both team numbers also index TeamStickmenAlive, which has three entries.
constexpr int kBlueTeam = 1;
constexpr int kRedTeam = 2;
constexpr int kInitialWaveSize = 5;
// Easy mode holds the initial wave back until the player has this many zombie kills stored.
constexpr int kZombieKillsForEasyWave = 14;
constexpr const char* kSurvivalScene = "Survival";

} // namespace

void EnemySpawner::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<EnemySpawner>("EnemySpawner")
        .Field("_countdown", &EnemySpawner::_countdown)
        .Field("_positionsPrisoners", &EnemySpawner::_positionsPrisoners)
        .Field("_positionsSWAT", &EnemySpawner::_positionsSWAT)
        .Field("_positionsOther", &EnemySpawner::_positionsOther)
        .Field("_spawnPrisoners", &EnemySpawner::_spawnPrisoners)
        .Method("StartSpawn", &EnemySpawner::StartSpawn)
        .Method("SpawnInitialWave", &EnemySpawner::SpawnInitialWave)
        .Method("PruneEnemies", &EnemySpawner::PruneEnemies)
        .Method("SpawnStickman", &EnemySpawner::SpawnStickman);
}

void EnemySpawner::Start() {
    // In the survival scene nothing is scheduled here; StartSpawn is registered by name and has to
    // be called from elsewhere.
    const engine::Scene* scene = engine().scenes().ActiveScene();
    if (scene == nullptr || scene->Name() != kSurvivalScene) {
        StartSpawn();
    }
}

void EnemySpawner::Update() {
    _countdown -= engine().time().DeltaTime();
    if (ShouldSpawn()) {
        SpawnStickman();
    }
}

bool EnemySpawner::ShouldSpawn() const {
    if (!GameModel::Enemies) {
        return false;
    }
    const auto registered = static_cast<int>(GameModel::Enemies->size());
    // With the default cap, 9 registered enemies spawn another at once, 10 to 29 wait for the
    // countdown, and 30 stop it. The countdown keeps falling at the cap, so a freed place may be
    // filled on the next check. A cap below ten does not lower the floor.
    return (_countdown < 0.0f && registered < maxEnemies_) || registered < kMinEnemies;
}

void EnemySpawner::StartSpawn() {
    // An existing registry is kept, so enemies registered earlier are not lost.
    if (!GameModel::Enemies) {
        GameModel::Enemies.emplace();
    }
    engine::Random& random = engine().random();
    // Invoke finds these methods by name, so the strings must match those in RegisterType.
    Invoke("SpawnInitialWave", 0.01f + 0.01f * random.Value());
    Invoke("PruneEnemies", 1.0f + random.Value());
}

void EnemySpawner::SpawnInitialWave() {
    // The wave is skipped, not rescheduled, while the floor in ShouldSpawn still applies.
    if (GameModel::EasyMode() && GameModel::ZombiesKilled() < kZombieKillsForEasyWave) {
        return;
    }
    for (int i = 0; i < kInitialWaveSize; ++i) {
        SpawnStickman();
    }
}

void EnemySpawner::PruneEnemies() {
    GameModel::PruneEnemies();
}

void EnemySpawner::SpawnStickman() {
    // Restarted before anything can fail, so a failed timed spawn also waits for a new countdown.
    RestartCountdown();
    _spawnPrisoners = ChooseSidePrisoners();
    _pointToSpawn = ChoosePoint(_spawnPrisoners);
    engine::GameObject* point = _pointToSpawn.Get();
    if (point == nullptr) {
        return;
    }
    engine::GameObject* stickman = ObjectFactory::SpawnEnemyStickman(
        point->transform().Position(), _spawnPrisoners ? kRedTeam : kBlueTeam);
    if (stickman == nullptr) {
        return;
    }
    GameModel::SpawnedStickmenCount += 1;
    stickman->SetName(stickman->Name() + "Index " +
                      std::to_string(GameModel::SpawnedStickmenCount) + " lastDist = 0");
}

void EnemySpawner::RestartCountdown() {
    // With no kills this gives 1 or 2 seconds. After one kill the result is 0 or 1, raised to 1,
    // so from then on it is always 1.
    const int interval = engine().random().Range(1, 2) - GameModel::Kills;
    _countdown = static_cast<float>(interval < 1 ? 1 : interval);
}

bool EnemySpawner::ChooseSidePrisoners() const {
    // Before any counts exist both sides read as zero, which leads to the coin toss.
    const std::array<int, 3> alive = GameModel::TeamStickmenAlive.value_or(std::array<int, 3>{});
    const int red = alive[kRedTeam];
    const int blue = alive[kBlueTeam];
    if (red != blue) {
        return red < blue;
    }
    return engine().random().Value() > 0.5f;
}

engine::GameObject* EnemySpawner::ChoosePoint(bool prisoners) {
    const SpawnPoints& points = prisoners ? _positionsPrisoners : _positionsSWAT;
    engine::GameObject* point = nullptr;
    if (!points.empty()) {
        // Range includes its upper end, hence size minus one.
        const int index = engine().random().Range(0, static_cast<int>(points.size()) - 1);
        point = points[static_cast<std::size_t>(index)].Get();
    }
    bool& reported = listErrorReported_[prisoners ? 1 : 0];
    if (point == nullptr && !reported) {
        reported = true;
        engine().ReportContentError(
            transform().Path() + ": EnemySpawner." +
            (prisoners ? "_positionsPrisoners" : "_positionsSWAT") +
            (points.empty() ? " lists no spawn point" : " holds a missing spawn point"));
    }
    return point;
}

} // namespace game
