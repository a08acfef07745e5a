#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// Keeps the survival arena populated with gun stickmen of both human sides: at least ten and
// at most thirty registered enemies, the side with fewer living stickmen spawning next, faster
// once the player has killed. It also holds the arena's spawn points, which place the player.
class EnemySpawner : public engine::Component {
public:
    using SpawnPoints = std::vector<engine::Handle<engine::GameObject>>;

    static void RegisterType(engine::ComponentRegistry& registry);

    // Below this many registered enemies a stickman spawns every frame, countdown or not.
    static constexpr int kMinEnemies = 10;
    static constexpr int kDefaultMaxEnemies = 30;

    // Schedules the initial wave and the one-time registry clean-up; again when called again.
    void StartSpawn();
    // Scheduled by StartSpawn, by name.
    void SpawnInitialWave();
    // Scheduled by StartSpawn, by name: drops registry entries of destroyed enemies.
    void PruneEnemies();
    // One stickman at a spawn point of the side with fewer living stickmen.
    void SpawnStickman();

    const SpawnPoints& PositionsPrisoners() const { return _positionsPrisoners; }
    const SpawnPoints& PositionsSWAT() const { return _positionsSWAT; }
    const SpawnPoints& PositionsOther() const { return _positionsOther; }

    float Countdown() const { return _countdown; }
    engine::GameObject* PointToSpawn() const { return _pointToSpawn.Get(); }
    bool SpawnPrisoners() const { return _spawnPrisoners; }

    // The cap on timed spawns. The game always plays with the default; a load benchmark raises
    // it to measure a crowded arena.
    int MaxEnemies() const { return maxEnemies_; }
    void SetMaxEnemies(int maxEnemies) { maxEnemies_ = maxEnemies; }

    void Start() override;
    void Update() override;

private:
    bool ShouldSpawn() const;
    void RestartCountdown();
    // True for prisoners (team 2): the side with fewer living stickmen, a coin toss when even.
    bool ChooseSidePrisoners() const;
    // A random point of the side's list; null when the list is empty or holds a missing
    // point, which is reported once per list.
    engine::GameObject* ChoosePoint(bool prisoners);

    float _countdown = 0.0f;
    SpawnPoints _positionsPrisoners;
    SpawnPoints _positionsSWAT;
    SpawnPoints _positionsOther;
    engine::Handle<engine::GameObject> _pointToSpawn;
    bool _spawnPrisoners = true;
    int maxEnemies_ = kDefaultMaxEnemies;
    // Per side (SWAT, prisoners): its list's content error was logged, so the floor rule,
    // which retries every frame, does not repeat it.
    std::array<bool, 2> listErrorReported_{};
};

} // namespace game
