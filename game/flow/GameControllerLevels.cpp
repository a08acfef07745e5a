/*
 * Hosts one level at a time: Start resets the shared GameModel state, has the level scene loaded
 * and applies its lighting after a short delay. Update then reads the controls and runs the
 * current tick action, which counts the survival time and watches for an empty enemy list. A win
 * comes from that check or from the LevelFinished event, a loss from the GameOver event, and each
 * swaps in its own empty tick. Moving on to the next level changes GameModel::LevelIndex and
 * reloads this host scene.
 */
#include "game/flow/GameControllerLevels.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/flow/ApplyLevelSettings.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/model/PlayerSettings.h"
#include "game/model/SceneNames.h"
#include "game/props/BackgroundMusic.h"
#include "game/ui/GameUIViewLevels.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// FindLevelSettings sees loaded scenes only, so the lighting waits for the level scene; applied
// too early, it would fall back to the Default preset.
constexpr float kLevelSettingsDelay = 0.11f;
constexpr float kGameOverUIDelay = 1.0f;
// A level counts as cleared only once it has had time to fill with its enemies.
constexpr float kClearedAfter = 5.0f;
constexpr float kClearedWinDelay = 2.0f;
} // namespace

// InitLevelSettings, SetGameOverUI and SetGameWin are also called through Invoke by these exact
// strings.
void GameControllerLevels::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameControllerLevels>("GameControllerLevels")
        .Field("_gameView", &GameControllerLevels::_gameView)
        .Field("_musicPrefab", &GameControllerLevels::_musicPrefab)
        .Field("_applyLevelSettings", &GameControllerLevels::_applyLevelSettings)
        .Method("SetGameWin", &GameControllerLevels::SetGameWin)
        .Method("SetGameOverUI", &GameControllerLevels::SetGameOverUI)
        .Method("InitLevelSettings", &GameControllerLevels::InitLevelSettings)
        .Method("OnPauseGame", &GameControllerLevels::OnPauseGame)
        .Method("OnUnPauseGame", &GameControllerLevels::OnUnPauseGame)
        .Method("OnRestart", &GameControllerLevels::OnRestart)
        .Method("OnNextLevel", &GameControllerLevels::OnNextLevel)
        .Method("OnLoadMenu", &GameControllerLevels::OnLoadMenu)
        .Method("OnLoadSurvival", &GameControllerLevels::OnLoadSurvival);
}

// Both events are static and independent of this scene, so OnDisable has to mirror each
// subscription made here.
void GameControllerLevels::OnEnable() {
    GameModel::GameOver.Subscribe(*this, &GameControllerLevels::SetGameOver);
    GameModel::LevelFinished.Subscribe(*this, &GameControllerLevels::SetGameWin);
}

void GameControllerLevels::OnDisable() {
    GameModel::GameOver.Unsubscribe(*this, &GameControllerLevels::SetGameOver);
    GameModel::LevelFinished.Unsubscribe(*this, &GameControllerLevels::SetGameWin);
}

void GameControllerLevels::Start() {
    ReportMissingWiring();
    // A win or a pause leaves the engine's time scale at 0, and a reload does not restore it.
    engine().time().SetTimeScale(1.0f);
    // Remembers which level is being played; UnlockNextLevel counts from this value, not from
    // LevelIndex.
    GameModel::StartedLevelIndex = GameModel::LevelIndex;
    GameModel::Reset();
    _tickAction = &GameControllerLevels::GameTick;
    if (_gameView) {
        _gameView->SetGameUI();
    }
    ObjectFactory::LoadLevelScene();
    EnsureBackgroundMusic(engine(), _musicPrefab);
    Invoke("InitLevelSettings", kLevelSettingsDelay);
}

void GameControllerLevels::ReportMissingWiring() {
    const std::string where = "GameControllerLevels on " + transform().Path() + ": ";
    if (!_gameView) {
        engine().ReportContentError(where + "_gameView is not set");
    }
    if (!_applyLevelSettings) {
        engine().ReportContentError(where + "_applyLevelSettings is not set");
    }
}

void GameControllerLevels::InitLevelSettings() {
    if (_applyLevelSettings) {
        _applyLevelSettings->Init();
    }
}

void GameControllerLevels::Update() {
    ReadControls();
    // Nobody is watching a level whose window went to the background.
    if (IsLevelRunning() && engine().time().TimeScale() > 0.0f &&
        PlayerSettings(engine()).FocusLostPauses()) {
        OnPauseGame();
    }
    (this->*_tickAction)();
}

void GameControllerLevels::ReadControls() {
    const auto* input = engine().FindSubsystem<engine::Input>();
    if (input == nullptr) {
        return;
    }
    const bool running = engine().time().TimeScale() == 1.0f;
    // Back pauses a running or lost level and leaves a paused or won one; Pause does what the
    // HUD's pause and resume buttons do while the level runs.
    const bool back = input->GetActionDown(controls::kBack);
    const bool pause = input->GetActionDown(controls::kPause) && IsLevelRunning();
    // The order of the branches decides: while time runs, either control pauses. Once it is
    // stopped, Back is tested first, so pressing both together loads the menu instead of resuming.
    if ((back || pause) && running) {
        OnPauseGame();
    } else if (back) {
        OnLoadMenu();
    } else if (pause) {
        OnUnPauseGame();
    }
}

void GameControllerLevels::GameTick() {
    GameModel::TimeSurvived += engine().time().DeltaTime();
    // Asked again every frame while the level stays clear; only the first win counts.
    if (GameModel::Enemies.has_value() && GameModel::Enemies->empty() &&
        engine().time().SceneTime() > kClearedAfter) {
        Invoke("SetGameWin", kClearedWinDelay);
    }
}

// The time scale is left alone, unlike in SetGameWin. A second GameOver event finds StoppedTick
// and returns.
void GameControllerLevels::SetGameOver() {
    if (_tickAction == &GameControllerLevels::StoppedTick) {
        return;
    }
    _tickAction = &GameControllerLevels::StoppedTick;
    Invoke("SetGameOverUI", kGameOverUIDelay);
}

void GameControllerLevels::SetGameOverUI() {
    if (_gameView) {
        _gameView->SetGameOverUI();
    }
}

// Several win calls can be waiting, since GameTick schedules one per clear frame; the first
// switches to WinStoppedTick and the others return. On the last level there is nothing to unlock,
// so the game-complete screen is shown instead.
void GameControllerLevels::SetGameWin() {
    if (_tickAction == &GameControllerLevels::WinStoppedTick) {
        return;
    }
    engine().time().SetTimeScale(0.0f);
    _tickAction = &GameControllerLevels::WinStoppedTick;
    engine().log().Write(
        "SetGameWin  GameModel.LevelIndex=" + std::to_string(GameModel::LevelIndex) +
        " , GameModel.LevelIndexMax = " + std::to_string(GameModel::LevelIndexMax));
    if (GameModel::LevelIndex < GameModel::LevelIndexMax) {
        UnlockNextLevel();
        if (_gameView) {
            _gameView->SetGameWinUI();
        }
    } else if (_gameView) {
        _gameView->SetGameCompleteUI();
    }
}

// Progress is only ever raised: after level 3, an unlocked value of 2 becomes 4, while 7 stays 7.
// The second test then caps the stored value at LevelIndexMax, even if it was already too high
// before this win.
void GameControllerLevels::UnlockNextLevel() {
    const int next = GameModel::StartedLevelIndex + 1;
    if (GameModel::LevelUnlocked() < next) {
        GameModel::SetLevelUnlocked(next);
    }
    if (GameModel::LevelUnlocked() > GameModel::LevelIndexMax) {
        GameModel::SetLevelUnlocked(GameModel::LevelIndexMax);
    }
}

void GameControllerLevels::OnPauseGame() {
    engine().time().SetTimeScale(0.0f);
    if (_gameView) {
        _gameView->SetUIPause();
    }
}

void GameControllerLevels::OnUnPauseGame() {
    engine().time().SetTimeScale(1.0f);
    if (_gameView) {
        _gameView->SetGameUI();
    }
}

void GameControllerLevels::OnRestart() {
    GameModel::ClearEnemies();
    engine().scenes().ReloadActiveScene();
}

void GameControllerLevels::OnNextLevel() {
    // The cap keeps the last level selected when there is no next one. The index must change
    // before the reload, because the new Start reads it.
    GameModel::LevelIndex = std::min(GameModel::LevelIndex + 1, GameModel::LevelIndexMax);
    OnRestart();
}

void GameControllerLevels::OnLoadMenu() {
    engine().scenes().LoadScene(std::string(kMenuScene));
}

void GameControllerLevels::OnLoadSurvival() {
    engine().scenes().LoadScene(std::string(kSurvivalScene));
}

} // namespace game
