/*
 * Drives one survival round from scene start to reload. Start builds the round, then Update reads
 * the controls, runs the current tick action and advances the side scores and the match clock. The
 * GameOver event swaps GameTick for an empty tick and schedules the ad and the reload. Most round
 * state lives in GameModel, outside the scene, while the engine's time scale serves as the pause
 * flag: 0 is paused, 1 is running. The round leaves by reloading this scene or loading another.
 */
#include "game/flow/GameController.h"

#include "engine/audio/Audio.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "game/model/AnalyticsStub.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/model/PlayerSettings.h"
#include "game/model/SceneNames.h"
#include "game/player/StickmanController.h"
#include "game/props/BackgroundMusic.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/PrivacyPolicy.h"
#include "game/spawning/EnemySpawner.h"
#include "game/ui/GameUIView.h"
#include "game/ui/MainMenuController.h"

#include <cstdlib>
#include <string>

namespace game {

namespace {

constexpr float kStartWeaponDelay = 0.1f;
constexpr float kGameOverAdDelay = 0.7f;
// Longer than kGameOverAdDelay, so the ad call comes 0.3 seconds before the scene is reloaded.
constexpr float kReloadDelay = 1.0f;
constexpr float kGlobalVolume = 0.5f;

// The special character heals a tenth of full health per second once it has not been hit for a
// while; a starving human loses a hundredth per second.
constexpr float kRegenerationPause = 3.0f;
constexpr float kRegenerationPerSecond = 0.1f;
constexpr float kStarvingBelow = 0.01f;
constexpr float kStarvationPerSecond = 0.01f;

// The background battle: a point every 3 to 9 seconds once the arena has settled; a side that
// falls 10 behind catches up by 2 to 5.
constexpr int kMinScoreInterval = 3;
constexpr int kMaxScoreInterval = 9;
constexpr float kScoreSettleTime = 2.0f;
constexpr int kCatchUpGap = 10;
constexpr int kMinCatchUp = 2;
constexpr int kMaxCatchUp = 5;
} // namespace

// The method names must match the strings given to Invoke in this class as well as those used by
// content; renaming one means changing both.
void GameController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameController>("GameController")
        .Field("_gameView", &GameController::_gameView)
        .Field("_enemySpawner", &GameController::_enemySpawner)
        .Field("_playerPositions", &GameController::_playerPositions)
        .Field("_musicPrefab", &GameController::_musicPrefab)
        .Method("TryAddStartWeapon", &GameController::TryAddStartWeapon)
        .Method("ShowGameOverAd", &GameController::ShowGameOverAd)
        .Method("SetGameOverUI", &GameController::SetGameOverUI)
        .Method("OnPauseGame", &GameController::OnPauseGame)
        .Method("OnUnPauseGame", &GameController::OnUnPauseGame)
        .Method("OnRestart", &GameController::OnRestart)
        .Method("OnLoadMenu", &GameController::OnLoadMenu)
        .Method("OnLoadLevels", &GameController::OnLoadLevels)
        .Method("OnSpeechFriendly", &GameController::OnSpeechFriendly);
}

// GameOver is a static event that does not belong to this scene, so the subscription is paired
// with OnDisable; otherwise it would still refer to a controller that is switched off.
void GameController::OnEnable() {
    GameModel::GameOver.Subscribe(*this, &GameController::SetGameOver);
}

void GameController::OnDisable() {
    GameModel::GameOver.Unsubscribe(*this, &GameController::SetGameOver);
}

engine::Transform* GameController::PlayerTransform() const {
    return _player ? &_player->transform() : nullptr;
}

// Order matters here: the duplicate check comes before anything with a side effect, and the player
// has to be spawned before PlacePlayer can move it. Missing view or spawner handles are reported
// but do not stop the start, which is why later uses test them again.
void GameController::Start() {
    if (const GameController* running = RunningController()) {
        // A second controller would spawn a second player, and one carried by the player's own
        // template would go on spawning players without end.
        engine().ReportContentError("GameController on " + transform().Path() +
                                    ": the scene is already run by the GameController on " +
                                    running->transform().Path() + "; this one stays off");
        SetEnabled(false);
        return;
    }
    ReportMissingWiring();
    AnalyticsStub::Init();
    SpawnPlayer();
    RollDifficultyOnFirstRun();
    LogStartUpEvents();
    // The time scale belongs to the engine, not the scene. A restart or menu load from the pause
    // screen leaves it at 0, so each start sets it back to 1.
    engine().time().SetTimeScale(1.0f);
    if (auto* audio = engine().FindSubsystem<engine::Audio>()) {
        audio->SetGlobalVolume(kGlobalVolume);
    }
    GameModel::Reset();
    _tickAction = &GameController::GameTick;
    if (_gameView) {
        _gameView->SetGameUI();
    }
    PlacePlayer();
    EnsureMusic();
    if (_enemySpawner) {
        _enemySpawner->StartSpawn();
    }
    Invoke("TryAddStartWeapon", kStartWeaponDelay);
}

// Requiring HasStarted keeps two controllers that have not started from each deferring to the
// other: the first to start finds none and runs, the next finds that one. The first match is kept
// while the walk goes on over the remaining components.
const GameController* GameController::RunningController() const {
    const GameController* running = nullptr;
    engine().ForEachActiveComponent(
        engine::Component::Step::Update, [&](engine::Component& component) {
            const auto* controller = dynamic_cast<const GameController*>(&component);
            if (running == nullptr && controller != nullptr && controller != this &&
                controller->HasStarted()) {
                running = controller;
            }
        });
    return running;
}

// The music template is not checked, since an empty path is accepted and simply means no music.
void GameController::ReportMissingWiring() {
    const std::string where = "GameController on " + transform().Path() + ": ";
    if (!_gameView) {
        engine().ReportContentError(where + "_gameView is not set");
    }
    if (!_enemySpawner) {
        engine().ReportContentError(where + "_enemySpawner is not set");
    }
    if (!_playerPositions) {
        engine().ReportContentError(where + "_playerPositions is not set");
    }
}

// Side 0 gets the kStickmanZombiePath template and any other index the kStickmanPath one. The
// origin is only a temporary position until PlacePlayer picks a spawn point.
void GameController::SpawnPlayer() {
    const std::string_view path = GameModel::TeamIndex != 0 ? ObjectFactory::kStickmanPath
                                                            : ObjectFactory::kStickmanZombiePath;
    _player = ObjectFactory::Spawn(path, engine::Vec3(0.0f));
}

// An even draw between easy and not easy, made once. The flag set afterwards makes later starts
// return early and keep the mode already chosen.
void GameController::RollDifficultyOnFirstRun() {
    if (GameModel::DifficultyModeSet()) {
        return;
    }
    GameModel::SetEasyMode(engine().random().Value() <= 0.5f);
    GameModel::SetDifficultyModeSet(true);
    GameModel::LogEvent("Set Difficulty = " + GameModel::GetDifficultyName());
}

void GameController::LogStartUpEvents() {
    if (!GameModel::LoggedInstalledApp()) {
        GameModel::LogEvent("Installed App");
        GameModel::SetLoggedInstalledApp(true);
    }
    if (!GameModel::LaunchLogged) {
        GameModel::LogEvent("LaunchApp");
        // Read before the increment below, so the event carries the number of arena starts counted
        // before this one.
        const std::string count = std::to_string(GameModel::AppLaunchCount());
        GameModel::LogEvent("LaunchAppCount = ", {{"LaunchAppCount", count}});
        GameModel::LaunchLogged = true;
    }
    // Counted on every arena start, restarts included.
    GameModel::SetAppLaunchCount(engine::SaturatingAdd(GameModel::AppLaunchCount(), 1));
    GameModel::LogEvent("StartGame");
    GameModel::LogEventStart("GameProgress");
}

// The result points into the spawner's own list, so use it at once and do not keep it beyond the
// spawner's life.
const std::vector<engine::Handle<engine::GameObject>>* GameController::SideSpawnPoints() const {
    if (!_playerPositions) {
        return nullptr;
    }
    switch (GameModel::TeamIndex) {
    case 2:
        return &_playerPositions->PositionsPrisoners();
    case 1:
        return &_playerPositions->PositionsSWAT();
    default:
        return &_playerPositions->PositionsOther();
    }
}

void GameController::PlacePlayer() {
    const auto* points = SideSpawnPoints();
    if (!_player || points == nullptr) {
        return;
    }
    // This check must precede the index draw: an empty list would make last equal -1 and leave no
    // valid element to read.
    if (points->empty()) {
        engine().ReportContentError("GameController on " + transform().Path() +
                                    ": no player spawn points for side " +
                                    std::to_string(GameModel::TeamIndex));
        return;
    }
    const int last = static_cast<int>(points->size()) - 1;
    const engine::Handle<engine::GameObject>& point = (*points)[engine().random().Range(0, last)];
    if (!point) {
        engine().ReportContentError("GameController on " + transform().Path() +
                                    ": a player spawn point is missing");
        return;
    }
    engine::Transform& player = _player->transform();
    player.SetPosition(point->transform().Position());
    // A random whole-degree turn about the up axis, so the player does not face the same way on
    // every start.
    player.RotateWorld(static_cast<float>(engine().random().Range(0, 359)), engine::kUp);
}

void GameController::EnsureMusic() {
    EnsureBackgroundMusic(engine(), _musicPrefab);
}

// The scores and the match clock are advanced outside the tick action, so they go on after the
// game is over until the scene is replaced. _scoreTimer starts at 0, which makes the first frame
// with a positive time step call TeamScoreStep.
void GameController::Update() {
    ReadControls();
    // Nobody is watching a game whose window went to the background.
    if (IsGameRunning() && engine().time().TimeScale() > 0.0f &&
        PlayerSettings(engine()).FocusLostPauses()) {
        OnPauseGame();
    }
    (this->*_tickAction)();

    const float frameTime = engine().time().DeltaTime();
    _scoreTimer -= frameTime;
    if (_scoreTimer < 0.0f) {
        TeamScoreStep();
    }
    GameModel::MatchTimeLeft -= frameTime;
    // Asked once: the load replaces this scene at the end of the frame, and a missing victory
    // scene should give one content error, not one per frame.
    if (GameModel::MatchTimeLeft < 0.0f && !victoryRequested_) {
        victoryRequested_ = true;
        engine().scenes().LoadScene(std::string(kTeamVictoryScene));
    }
}

void GameController::ReadControls() {
    const auto* input = engine().FindSubsystem<engine::Input>();
    if (input == nullptr) {
        return;
    }
    if (input->GetActionDown(controls::kBack)) {
        engine().Quit();
    }
    // The speech control is the HUD's speech button, there only while the game runs.
    if (input->GetActionDown(controls::kSpeech) && IsGameRunning() &&
        engine().time().TimeScale() > 0.0f) {
        OnSpeechFriendly();
    }
    // The pause control does what the HUD's pause and resume buttons do, and only while they
    // are there to press: not once the game is over.
    if (!input->GetActionDown(controls::kPause) || !IsGameRunning()) {
        return;
    }
    // Comparing with exactly 0 works because OnPauseGame stores that very value.
    if (engine().time().TimeScale() == 0.0f) {
        OnUnPauseGame();
    } else {
        OnPauseGame();
    }
}

// Health runs from 0 to 1 here. At 0.1 per second, a resting player on side 0 goes from 0.5 to
// full in 5 seconds. On the other sides, food below 0.01 costs 0.01 health per second, so full
// health would last 100 seconds.
void GameController::GameTick() {
    const float frameTime = engine().time().DeltaTime();
    GameModel::TimeSurvived += frameTime;
    if (GameModel::TeamIndex <= 0) {
        const bool resting =
            engine().time().SceneTime() > GameModel::LastPlayerHitTime + kRegenerationPause;
        if (GameModel::Health() < 1.0f && resting) {
            GameModel::AddHealth(frameTime * kRegenerationPerSecond);
        }
    } else if (GameModel::Food() < kStarvingBelow) {
        GameModel::DrainHealth(frameTime * kStarvationPerSecond);
    }
    if (_gameView) {
        _gameView->UpdateTimeSurvived();
    }
}

// The timer is drawn again before the early return; otherwise it would stay negative and this step
// would run every frame until the arena has settled.
void GameController::TeamScoreStep() {
    engine::Random& random = engine().random();
    _scoreTimer = static_cast<float>(random.Range(kMinScoreInterval, kMaxScoreInterval));
    if (engine().time().SceneTime() <= kScoreSettleTime) {
        return;
    }
    if (random.Value() > 0.5f) {
        GameModel::PrisonersScore += 1;
    } else {
        GameModel::SwatScore += 1;
    }
    // With prisoners at 20 and SWAT at 10 the gap is 10, so SWAT gains 2 to 5 and the gap shrinks
    // to between 8 and 5. The reference lets one statement add to whichever score is lower.
    if (std::abs(GameModel::PrisonersScore - GameModel::SwatScore) >= kCatchUpGap) {
        int& behind = GameModel::PrisonersScore > GameModel::SwatScore ? GameModel::SwatScore
                                                                       : GameModel::PrisonersScore;
        behind += random.Range(kMinCatchUp, kMaxCatchUp);
    }
}

// The tick action doubles as the state: once it is StoppedTick, a repeated GameOver event returns
// here and cannot log, score or schedule the reload twice.
void GameController::SetGameOver() {
    if (_tickAction == &GameController::StoppedTick) {
        return;
    }
    _tickAction = &GameController::StoppedTick;
    GameModel::LogEvent("GameOverAction");
    GameModel::LogEventEnd("GameProgress");
    if (_gameView) {
        _gameView->DisableUI();
    }
    // Strictly greater, so equalling the old record does not count as a new one.
    if (GameModel::TimeSurvived > GameModel::HighScore()) {
        GameModel::SetHighScore(GameModel::TimeSurvived);
        GameModel::NewHighScore = true;
    }
    if (_enemySpawner) {
        _enemySpawner->SetEnabled(false);
    }
    Invoke("ShowGameOverAd", kGameOverAdDelay);
    Invoke("SetGameOverUI", kReloadDelay);
}

// Runs shortly after Start and goes through GameModel::Player, not _player; without a registered
// player it does nothing.
void GameController::TryAddStartWeapon() {
    if (StickmanController* player = GameModel::Player.Get()) {
        player->TryAddStartWeapon();
    }
}

void GameController::ShowGameOverAd() {
    InterstitialIntegration::ShowInterstial();
}

// Ends the game-over delay by starting the arena afresh.
void GameController::SetGameOverUI() {
    // A load asked for this frame (the match clock's victory scene) goes first and replaces
    // this scene; reloading after it would skip the victory screen.
    if (!engine().scenes().HasPendingLoads()) {
        engine().scenes().ReloadActiveScene();
    }
}

// Setting the scale to 0 also stops Update from pausing again on every frame while focus is away.
void GameController::OnPauseGame() {
    engine().time().SetTimeScale(0.0f);
    if (_gameView) {
        _gameView->SetUIPause();
    }
    if (PrivacyPolicy* privacy = PrivacyPolicy::Instance.Get()) {
        privacy->OpenPolicyBannerGUI();
    }
}

void GameController::OnUnPauseGame() {
    engine().time().SetTimeScale(1.0f);
    if (_gameView) {
        _gameView->SetGameUI();
    }
}

// The enemy list is held by GameModel rather than the scene, so it is cleared before the reload is
// requested.
void GameController::OnRestart() {
    GameModel::LogEvent("OnRestart");
    GameModel::ClearEnemies();
    engine().scenes().ReloadActiveScene();
}

void GameController::OnLoadMenu() {
    GameModel::LogEvent("OnLoadMenu");
    engine().scenes().LoadScene(std::string(kSelectTeamScene));
}

void GameController::OnLoadLevels() {
    GameModel::LogEvent("OnLoadLevels");
    // A static flag, so it outlasts this scene and is still set when the menu scene starts.
    MainMenuController::LoadLevelMenuOnStart = true;
    engine().scenes().LoadScene(std::string(kMenuScene));
}

void GameController::OnSpeechFriendly() {
    engine().log().Write("OnSpeechFriendly");
    GameModel::RaiseFriendlySpeech();
    if (_gameView) {
        _gameView->SetFriendlySpeech();
    }
}

} // namespace game
