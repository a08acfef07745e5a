#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace game {

class ApplyLevelSettings;
class GameUIViewLevels;

// Runs the levels host scene: loads the level of GameModel::LevelIndex on top of it, counts the
// time played, declares the win when the level is cleared or its finish zone is reached (and
// unlocks the next level) or the loss when the player dies, and answers the HUD's buttons.
class GameControllerLevels final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // GameOver handler: a level is lost once.
    void SetGameOver();
    // LevelFinished handler and the delayed call after the level was cleared: won once.
    void SetGameWin();

    // Delayed calls.
    void SetGameOverUI();
    void InitLevelSettings();

    // HUD buttons.
    void OnPauseGame();
    void OnUnPauseGame();
    void OnRestart();
    void OnNextLevel();
    void OnLoadMenu();
    void OnLoadSurvival();

    bool IsLevelRunning() const { return _tickAction == &GameControllerLevels::GameTick; }
    bool IsLevelWon() const { return _tickAction == &GameControllerLevels::WinStoppedTick; }
    bool IsLevelLost() const { return _tickAction == &GameControllerLevels::StoppedTick; }

private:
    using TickAction = void (GameControllerLevels::*)();

    void ReportMissingWiring();
    void UnlockNextLevel();

    // Back and Pause, from the input actions.
    void ReadControls();
    void GameTick();
    // Both do nothing, but they are different actions: the loss and the win handlers each test
    // only their own marker.
    void StoppedTick() {}
    void WinStoppedTick() {}

    engine::Handle<GameUIViewLevels> _gameView;
    // Template path of the background-music object.
    std::string _musicPrefab;
    engine::Handle<ApplyLevelSettings> _applyLevelSettings;
    TickAction _tickAction = &GameControllerLevels::GameTick;
};

} // namespace game
