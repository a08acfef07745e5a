// The stored-progress members of GameModel.
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/model/GameModel.h"
#include "game/model/StoredSetting.h"

namespace game {

namespace {

// Each entry pairs a store key with the default handed to the store on a read. Changing a key
// string cuts the game off from the values already saved under the old one.
constexpr StoredSetting<float> kHighScore{"HIGH_SCORE", 0.0f};
constexpr StoredSetting<int> kLevelUnlocked{"LEVEL_UNLOCKED", 1};
constexpr StoredSetting<float> kXp{"XP", 0.0f};
// The level is a divisor in AddXpForKill, so a default of 0 would make the first kill on a fresh
// store divide by zero.
constexpr StoredSetting<int> kPlayerLevel{"LEVEL", 1};
constexpr StoredSetting<int> kZombiesKilled{"ZOMBIES_KILLED", 0};
constexpr StoredSetting<int> kAppLaunchCount{"APP_LAUNCH_COUNT", 1};
constexpr StoredSetting<bool> kLoggedInstalledApp{"LOGGED_INSTALLED_APP", false};
constexpr StoredSetting<bool> kEasyMode{"EASY_MODE", false};
constexpr StoredSetting<bool> kDifficultyModeSet{"DIFFICULTY_MODE_SET", false};

constexpr float kXpPerKillScale = 0.5f;

template <class T>
T Read(const StoredSetting<T>& setting) {
    return setting.Read(GameModel::BoundEngine().GetSubsystem<engine::SettingsStore>());
}

// T is deduced from both arguments, so they must agree exactly: passing an int for a float setting
// does not compile.
template <class T>
void Write(const StoredSetting<T>& setting, T value) {
    setting.Write(GameModel::BoundEngine().GetSubsystem<engine::SettingsStore>(), value);
}

} // namespace

float GameModel::HighScore() {
    return Read(kHighScore);
}
void GameModel::SetHighScore(float seconds) {
    Write(kHighScore, seconds);
}
int GameModel::LevelUnlocked() {
    return Read(kLevelUnlocked);
}
void GameModel::SetLevelUnlocked(int level) {
    Write(kLevelUnlocked, level);
}
float GameModel::Xp() {
    return Read(kXp);
}
void GameModel::SetXp(float xp) {
    Write(kXp, xp);
}
int GameModel::PlayerLevel() {
    return Read(kPlayerLevel);
}
void GameModel::SetPlayerLevel(int level) {
    Write(kPlayerLevel, level);
}
int GameModel::ZombiesKilled() {
    return Read(kZombiesKilled);
}
void GameModel::SetZombiesKilled(int count) {
    Write(kZombiesKilled, count);
}
int GameModel::AppLaunchCount() {
    return Read(kAppLaunchCount);
}
void GameModel::SetAppLaunchCount(int count) {
    Write(kAppLaunchCount, count);
}
bool GameModel::LoggedInstalledApp() {
    return Read(kLoggedInstalledApp);
}
void GameModel::SetLoggedInstalledApp(bool logged) {
    Write(kLoggedInstalledApp, logged);
}
bool GameModel::EasyMode() {
    return Read(kEasyMode);
}
void GameModel::SetEasyMode(bool easy) {
    Write(kEasyMode, easy);
}
bool GameModel::DifficultyModeSet() {
    return Read(kDifficultyModeSet);
}
void GameModel::SetDifficultyModeSet(bool set) {
    Write(kDifficultyModeSet, set);
}

// The gain shrinks as the level rises. With a share of 0.8 at level 2, a kill adds 0.8 * 0.5 / 2 =
// 0.2. Starting from 0.5 that stores 0.7; starting from 0.9 it makes 1.1, which stores level 3 and
// an XP of 0, and the 0.1 above the threshold is not carried over.
void GameModel::AddXpForKill() {
    const float share = BoundEngine().random().Value();
    const int level = PlayerLevel();
    const float xp = Xp() + share * kXpPerKillScale / static_cast<float>(level);
    // The comparison is strict, so a total of exactly 1.0 is stored as it is and the level goes up
    // on a later kill that adds to it.
    if (xp > 1.0f) {
        SetXp(0.0f);
        SetPlayerLevel(level + 1);
    } else {
        SetXp(xp);
    }
}

} // namespace game
