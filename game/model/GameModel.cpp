/*
 * Changes the process-wide game state and ties it to an engine. Damage, kills and weapon changes
 * also raise events, whose handlers run before the operation returns. Reset prepares each new
 * scene but draws scores and match time only when no match is running, and needs a bound engine
 * for that.
 */
#include "game/model/GameModel.h"

#include "engine/core/Engine.h"
#include "game/model/AnalyticsStub.h"
#include "game/model/WeaponCatalog.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {
constexpr int kMinStartScore = 3;
constexpr int kMaxStartScore = 16;
constexpr int kMinMatchSeconds = 403;
constexpr int kMaxMatchSeconds = 839;
} // namespace

void GameModel::Bind(engine::Engine* engine) {
    ResetProcessState();
    engine_ = engine;
}

engine::Engine& GameModel::BoundEngine() {
    if (engine_ == nullptr) {
        throw std::logic_error("the game model is not bound to an engine");
    }
    return *engine_;
}

GameModelBinding::GameModelBinding(engine::Engine& engine)
    : engine_(engine) {
    GameModel::Bind(&engine);
}

GameModelBinding::~GameModelBinding() {
    engine_.scenes().UnloadAll();
    // Must precede the unbind: a component torn down later would get std::logic_error from
    // BoundEngine.
    engine_.FlushDestroyed();
    GameModel::Bind(nullptr);
}

void GameModel::ResetProcessState() {
    // Assigns into the existing record, so GameModel's public references into it stay valid.
    state_ = detail::GameModelState{};
    WeaponCatalog::ResetProcessState();
    AnalyticsStub::ResetProcessState();
}

void GameModel::SetFood(float value) {
    state_.food = std::min(value, 1.0f);
}

void GameModel::Reset() {
    CurrentWeapon = WeaponType::None;
    state_.health = 1.0f;
    SetFood(1.0f);
    TimeSurvived = 0.0f;
    Kills = 0;
    NewHighScore = false;
    ClearEnemies();
    LastPlayerHitTime = 0.0f;
    // During a match the reset stops here, so scores, time left and living stickmen carry over to
    // the next scene.
    if (MatchInitialized) {
        return;
    }

    engine::Random& random = BoundEngine().random();
    PrisonersScore = random.Range(kMinStartScore, kMaxStartScore);
    SwatScore = random.Range(kMinStartScore, kMaxStartScore);
    MatchTimeLeft = static_cast<float>(random.Range(kMinMatchSeconds, kMaxMatchSeconds));
    MatchInitialized = true;
    TeamStickmenAlive = std::array<int, 3>{};
    // Replaces the scores just drawn by 0:0 and clears its own flag, so the match after this one
    // draws again.
    if (ScoresResetPending) {
        PrisonersScore = 0;
        SwatScore = 0;
        Kills = 0;
        StickmenKills = 0;
        ScoresResetPending = false;
    }
}

std::vector<engine::Handle<EnemyBase>>& GameModel::EnemyRegistry() {
    if (!Enemies) {
        Enemies.emplace();
    }
    return *Enemies;
}

void GameModel::ClearEnemies() {
    // On a filled optional, emplace destroys the old vector, so this must not run while someone
    // iterates over it.
    Enemies.emplace();
}

void GameModel::RegisterEnemy(engine::Handle<EnemyBase> enemy) {
    EnemyRegistry().push_back(std::move(enemy));
}

void GameModel::UnregisterEnemy(engine::Handle<EnemyBase> enemy) {
    auto& registry = EnemyRegistry();
    if (const auto found = std::find(registry.begin(), registry.end(), enemy);
        found != registry.end()) {
        registry.erase(found);
    }
}

void GameModel::PruneEnemies() {
    std::erase_if(EnemyRegistry(), [](const auto& enemy) { return !enemy; });
}

void GameModel::SetWeapon(WeaponType weapon) {
    WeaponChanged.Raise(weapon);
    if (TeamIndex != 0) {
        Ammo = static_cast<float>(WeaponCatalog::GetAmmoCapacity(weapon));
    }
    CurrentWeapon = weapon;
}

void GameModel::DrainHealth(float amount) {
    // Lowered before the event, so handlers read the new health, which can be negative: 0.1 less
    // 0.25 gives -0.15.
    state_.health -= amount;
    PlayerDamaged.Raise(false);
}

void GameModel::DamagePlayer(float amount) {
    state_.health -= amount;
    PlayerDamaged.Raise(true);
}

void GameModel::AddHealth(float amount) {
    state_.health = std::min(state_.health + amount, 1.0f);
}

void GameModel::AddKill() {
    // Counted first, so EnemyKilled handlers read a total that includes this kill.
    Kills += 1;
    EnemyKilled.Raise();
}

std::string GameModel::GetVersionText() {
    // Version already ends in a space, so no separator is added.
    return std::string(Version) + (IsAmazonStore ? "Amazon" : "GooglePlay");
}

std::string GameModel::GetDifficultyName() {
    return EasyMode() ? "Easy" : "Hard";
}

} // namespace game
