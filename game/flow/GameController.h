#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class Transform;
} // namespace engine

namespace game {

class EnemySpawner;
class GameUIView;

// Runs the survival arena: creates and places the player, sends the start-up analytics, starts
// the enemy spawner, advances the survival clock, the player's regeneration or starvation, the
// background battle between the two sides and the match clock, ends the game when the player
// dies and answers the HUD's buttons.
class GameController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // GameOver handler: a game ends once.
    void SetGameOver();

    // Delayed calls.
    void TryAddStartWeapon();
    void ShowGameOverAd();
    void SetGameOverUI();

    // HUD buttons.
    void OnPauseGame();
    void OnUnPauseGame();
    void OnRestart();
    void OnLoadMenu();
    void OnLoadLevels();
    void OnSpeechFriendly();

    bool IsGameRunning() const { return _tickAction == &GameController::GameTick; }
    engine::Transform* PlayerTransform() const;

private:
    using TickAction = void (GameController::*)();

    // Another controller that started before this one, if any.
    const GameController* RunningController() const;
    void ReportMissingWiring();
    void SpawnPlayer();
    void RollDifficultyOnFirstRun();
    void LogStartUpEvents();
    // The spawn points of the player's side; null without a spawner to take them from.
    const std::vector<engine::Handle<engine::GameObject>>* SideSpawnPoints() const;
    void PlacePlayer();
    void EnsureMusic();

    // Back leaves the game; Pause pauses and resumes.
    void ReadControls();
    void GameTick();
    void StoppedTick() {}
    void TeamScoreStep();

    engine::Handle<GameUIView> _gameView;
    engine::Handle<EnemySpawner> _enemySpawner;
    engine::Handle<EnemySpawner> _playerPositions;
    // Template path of the background-music object.
    std::string _musicPrefab;
    engine::Handle<engine::GameObject> _player;
    TickAction _tickAction = &GameController::GameTick;
    float _scoreTimer = 0.0f;
    bool victoryRequested_ = false;
};

} // namespace game
