#pragma once

#include "engine/core/Handle.h"
#include "game/model/GameEvent.h"
#include "game/model/WeaponType.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

class EnemyBase;
class StickmanController;
class StickmanControllerZombie;

namespace detail {
// The fields of GameModel in one record, so that the process reset restores all of them in one
// assignment; GameModel's public references give them the names the game uses.
struct GameModelState {
    int teamIndex = 1;
    WeaponType currentWeapon = WeaponType::None;
    float ammo = 0.0f;
    float health = 0.0f;
    float food = 0.0f;
    engine::Handle<StickmanController> player;
    engine::Handle<StickmanControllerZombie> playerZombie;
    engine::Handle<engine::GameObject> playerBody;
    engine::Handle<engine::GameObject> playerZombieBody;
    int kills = 0;
    int stickmenKills = 0;
    bool newHighScore = false;
    bool launchLogged = false;
    int levelIndex = 10;
    int startedLevelIndex = 0;
    bool isAmazonStore = false;
    std::optional<std::vector<engine::Handle<EnemyBase>>> enemies;
    int prisonersScore = 0;
    int swatScore = 0;
    bool matchInitialized = false;
    float matchTimeLeft = 0.0f;
    std::optional<std::array<int, 3>> teamStickmenAlive;
    bool scoresResetPending = false;
    float lastPlayerHitTime = 0.0f;
    float timeSurvived = 0.0f;
    int spawnedStickmenCount = 0;
    GameEvent<WeaponType> weaponChanged;
    GameEvent<> playerHit;
    GameEvent<bool> playerDamaged;
    GameEvent<> enemyKilled;
    GameEvent<> gameOver;
    GameEvent<> levelFinished;
    GameEvent<> stickmanKilled;
    GameEvent<> zombieKilled;
    GameEvent<> friendlySpeech;
};
} // namespace detail

// The one shared state of the running game: the player's side, health, food and weapon, the kill
// counters, the survival match, the enemy registry, the level number, the nine events, the
// stored progress and the analytics lines. It lives for the whole process and outlives every
// scene load, so it is static.
//
// Team numbers: 0 = special character, 1 = SWAT (blue), 2 = prisoners (red); two numbers that
// differ are hostile.
class GameModel {
    static inline detail::GameModelState state_;
    static inline engine::Engine* engine_ = nullptr;

    // The registry, created empty when absent.
    static std::vector<engine::Handle<EnemyBase>>& EnemyRegistry();

public:
    GameModel() = delete;

    // --- Engine binding -----------------------------------------------------------------------

    // The model draws its random numbers, writes its log lines and keeps its stored progress
    // through an engine. The app and the test fixtures hold a GameModelBinding (below) for as
    // long as their engine lives. Every bind, and the unbind with nullptr, starts from the
    // process-start state (ResetProcessState), so each test world begins like a fresh run.
    static void Bind(engine::Engine* engine);
    static bool IsBound() { return engine_ != nullptr; }
    // The bound engine; throws std::logic_error when none is bound.
    static engine::Engine& BoundEngine();

    // Every field, every subscription, the weapon catalogue and the analytics stub back to their
    // values at process start. Not game logic: for binding and for test fixtures.
    static void ResetProcessState();

    // --- State --------------------------------------------------------------------------------

    static inline int& TeamIndex = state_.teamIndex;
    // Written by SetWeapon; the player also drops to Pistol1 directly when out of ammunition.
    static inline WeaponType& CurrentWeapon = state_.currentWeapon;
    static inline float& Ammo = state_.ammo;
    // 1 is full; there is no lower bound, and the player dies below 0 (exactly 0 is alive).
    static float Health() { return state_.health; }
    // 1 is full; the setter caps at 1 and there is no lower bound.
    static float Food() { return state_.food; }
    static void SetFood(float value);
    // Read as empty once the player component was destroyed.
    static inline engine::Handle<StickmanController>& Player = state_.player;
    static inline engine::Handle<StickmanControllerZombie>& PlayerZombie = state_.playerZombie;
    // The objects of Player and PlayerZombie, set together with them, for the code that needs only
    // the bodies and sits below the player folder (enemies aim at these).
    static inline engine::Handle<engine::GameObject>& PlayerBody = state_.playerBody;
    static inline engine::Handle<engine::GameObject>& PlayerZombieBody = state_.playerZombieBody;
    // Enemies of any kind killed by the player since the scene started.
    static inline int& Kills = state_.kills;
    // Enemy stickmen killed during the current survival match, across restarts.
    static inline int& StickmenKills = state_.stickmenKills;
    static inline bool& NewHighScore = state_.newHighScore;
    static inline bool& LaunchLogged = state_.launchLogged;
    static inline int& LevelIndex = state_.levelIndex;
    static constexpr int LevelIndexMax = 15;
    static inline int& StartedLevelIndex = state_.startedLevelIndex;
    // The store flavour: false for "GooglePlay", true for "Amazon"; set from the deployment.
    static inline bool& IsAmazonStore = state_.isAmazonStore;
    // Living enemies in registration order; absent until the first Reset or registry operation.
    static inline std::optional<std::vector<engine::Handle<EnemyBase>>>& Enemies = state_.enemies;
    static constexpr std::string_view Version = "v1.06 ";
    static inline int& PrisonersScore = state_.prisonersScore;
    static inline int& SwatScore = state_.swatScore;
    static inline bool& MatchInitialized = state_.matchInitialized;
    static inline float& MatchTimeLeft = state_.matchTimeLeft;
    // Living enemy stickmen per team number; absent until the first match starts.
    static inline std::optional<std::array<int, 3>>& TeamStickmenAlive = state_.teamStickmenAlive;
    // Makes the next match start at 0:0 (set by the victory screen).
    static inline bool& ScoresResetPending = state_.scoresResetPending;
    // Scene time of the last gun stickman's shot that hurt the standard player.
    static inline float& LastPlayerHitTime = state_.lastPlayerHitTime;
    static inline float& TimeSurvived = state_.timeSurvived;
    // Never reset: it numbers the spawned stickmen's names through the process.
    static inline int& SpawnedStickmenCount = state_.spawnedStickmenCount;

    // --- Events -------------------------------------------------------------------------------
    // Components subscribe when enabled and unsubscribe when disabled.

    static inline GameEvent<WeaponType>& WeaponChanged = state_.weaponChanged;
    static inline GameEvent<>& PlayerHit = state_.playerHit;
    // The argument is true when an attack or a hazard lowered the health.
    static inline GameEvent<bool>& PlayerDamaged = state_.playerDamaged;
    static inline GameEvent<>& EnemyKilled = state_.enemyKilled;
    static inline GameEvent<>& GameOver = state_.gameOver;
    static inline GameEvent<>& LevelFinished = state_.levelFinished;
    static inline GameEvent<>& StickmanKilled = state_.stickmanKilled;
    static inline GameEvent<>& ZombieKilled = state_.zombieKilled;
    static inline GameEvent<>& FriendlySpeech = state_.friendlySpeech;

    // --- Operations ---------------------------------------------------------------------------

    // Prepares the state for a new scene, and starts a match unless one is running.
    static void Reset();

    static void ClearEnemies();
    // No duplicate test.
    static void RegisterEnemy(engine::Handle<EnemyBase> enemy);
    // Removes the first equal entry, if any.
    static void UnregisterEnemy(engine::Handle<EnemyBase> enemy);
    // Drops every entry whose enemy was destroyed.
    static void PruneEnemies();

    // Raises WeaponChanged first, so handlers still see the previous CurrentWeapon and Ammo.
    // Refills Ammo only on the human sides: the special character carries none.
    static void SetWeapon(WeaponType weapon);

    // Health loss the player did not suffer from an attack (starving).
    static void DrainHealth(float amount);
    // Health loss from an attack or a hazard.
    static void DamagePlayer(float amount);
    // Never above 1; raises nothing.
    static void AddHealth(float amount);

    static void RaisePlayerHit() { PlayerHit.Raise(); }
    static void RaiseStickmanKilled() { StickmanKilled.Raise(); }
    static void RaiseZombieKilled() { ZombieKilled.Raise(); }
    static void RaiseGameOver() { GameOver.Raise(); }
    static void RaiseLevelFinished() { LevelFinished.Raise(); }
    static void RaiseFriendlySpeech() { FriendlySpeech.Raise(); }
    static void AddKill();

    static bool AreEnemies(int team, int otherTeam) { return team != otherTeam; }
    // Version followed by the store flavour, e.g. "v1.06 GooglePlay".
    static std::string GetVersionText();
    // "Easy" or "Hard", from the stored difficulty.
    static std::string GetDifficultyName();

    // --- Stored progress ----------------------------------------------------------------------
    // Every get reads the settings store and every set writes it at once.

    // Best survival time in seconds.
    static float HighScore();
    static void SetHighScore(float seconds);
    // Highest level the player may start, 1 to 15 (not range-checked on reading).
    static int LevelUnlocked();
    static void SetLevelUnlocked(int level);
    // Progress towards the next player level, 0 to 1.
    static float Xp();
    static void SetXp(float xp);
    static int PlayerLevel();
    static void SetPlayerLevel(int level);
    static int ZombiesKilled();
    static void SetZombiesKilled(int count);
    static int AppLaunchCount();
    static void SetAppLaunchCount(int count);
    static bool LoggedInstalledApp();
    static void SetLoggedInstalledApp(bool logged);
    static bool EasyMode();
    static void SetEasyMode(bool easy);
    static bool DifficultyModeSet();
    static void SetDifficultyModeSet(bool set);

    // Experience for a kill: a random share of 0.5 / PlayerLevel. Passing 1 (strictly) starts
    // the next level with the excess dropped, so one kill raises the level by at most one.
    static void AddXpForKill();

    // --- Analytics ----------------------------------------------------------------------------
    // Each writes one engine log line: a prefix, then "<Version> ( <difficulty> ) <name>".

    static void LogEvent(std::string_view name);
    // Parameters are accepted for the call sites' sake and not written.
    static void LogEvent(std::string_view name,
                         const std::map<std::string, std::string>& parameters);
    static void LogEventStart(std::string_view name);
    static void LogEventEnd(std::string_view name);
};

// Binds the game model to an engine for as long as it lives; create it right after the engine
// and let it go before the engine. On the way out it unloads every scene first, so components
// that log, unregister or unsubscribe while they are torn down still find the model bound.
class GameModelBinding {
public:
    explicit GameModelBinding(engine::Engine& engine);
    GameModelBinding(const GameModelBinding&) = delete;
    GameModelBinding& operator=(const GameModelBinding&) = delete;
    ~GameModelBinding();

private:
    engine::Engine& engine_;
};

} // namespace game
