/*
 * Specifies GameModel, whose state is static and shared by the whole process: its start values,
 * the two kinds of reset, health, food, weapons, kills and the enemy registry. Reset begins a
 * scene and draws a new match only when none is running, while ResetProcessState returns the model
 * to its start values. Tests set static fields directly, call one operation and compare what
 * changed with what had to stay. Watchers subscribed to the model's events capture its state in
 * the middle of an operation, which shows the order of the steps inside it.
 */
#include "game/model/GameModel.h"

#include "ModelFixture.h"
#include "engine/core/Engine.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

// The registry keeps handles to enemies; the real enemy base lives in game/enemies, which this
// test does not link. A bare component stands in: the registry only asks whether a handle is
// empty.
namespace game {
// Completes the type that the registry's handles name. Including the real header here as well
// would define the class twice.
class EnemyBase : public engine::Component {};
} // namespace game

namespace {

using game::GameModel;
using game::WeaponType;
using game_model_tests::ModelTest;

class GameModelTest : public ModelTest {};

// Health and food are 0 until the first Reset fills them to 1. The enemy list and the team counts
// are absent at first, which is different from being empty.
TEST_F(GameModelTest, ProcessStartValues) {
    EXPECT_EQ(GameModel::TeamIndex, 1);
    EXPECT_EQ(GameModel::LevelIndex, 10);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
    EXPECT_EQ(GameModel::Health(), 0.0f);
    EXPECT_EQ(GameModel::Food(), 0.0f);
    EXPECT_FALSE(GameModel::Enemies.has_value());
    EXPECT_FALSE(GameModel::TeamStickmenAlive.has_value());
    EXPECT_FALSE(GameModel::MatchInitialized);
    EXPECT_FALSE(GameModel::Player);
}

struct Listener {
    void OnGameOver() { ++calls; }
    int calls = 0;
};

TEST_F(GameModelTest, ProcessResetRestoresEveryFieldAndDropsSubscriptions) {
    Listener listener;
    GameModel::GameOver.Subscribe(listener, &Listener::OnGameOver);
    GameModel::TeamIndex = 0;
    GameModel::LevelIndex = 3;
    GameModel::SpawnedStickmenCount = 12;
    // Starts a match and fills health, so the process reset below has more to undo than the three
    // fields set by hand.
    GameModel::Reset();

    GameModel::ResetProcessState();
    GameModel::RaiseGameOver();

    EXPECT_EQ(GameModel::TeamIndex, 1);
    EXPECT_EQ(GameModel::LevelIndex, 10);
    EXPECT_EQ(GameModel::SpawnedStickmenCount, 0);
    EXPECT_FALSE(GameModel::MatchInitialized);
    EXPECT_EQ(GameModel::Health(), 0.0f);
    // The listener is still alive, so zero calls means that its subscription was dropped.
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(GameModelTest, ResetStartsAMatchWithScoresAndClockDrawnInThatOrder) {
    for (std::uint32_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        // Ends the match left by the previous seed; Reset would otherwise keep its scores and
        // clock.
        GameModel::ResetProcessState();
        world.engine().random().Seed(seed);
        // A second generator with the same seed gives the same numbers only if Reset makes the
        // same draws in the same order. Drawing the clock first, or adding a draw ahead of these,
        // breaks the match.
        engine::Random twin(seed);

        GameModel::Reset();

        const int prisoners = twin.Range(3, 16);
        const int swat = twin.Range(3, 16);
        const int clock = twin.Range(403, 839);
        EXPECT_EQ(GameModel::PrisonersScore, prisoners) << "seed " << seed;
        EXPECT_EQ(GameModel::SwatScore, swat) << "seed " << seed;
        EXPECT_EQ(GameModel::MatchTimeLeft, static_cast<float>(clock)) << "seed " << seed;
        EXPECT_TRUE(GameModel::MatchInitialized);
        // Reset turns both absent containers into present ones: three zero counts and an empty
        // list.
        EXPECT_EQ(GameModel::TeamStickmenAlive, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(GameModel::Enemies, std::vector<engine::Handle<game::EnemyBase>>{});
    }
}

// Checks the bounds over 200 seeds, where the previous test compares exact values for five. The
// model is put back each time, since only a Reset outside a match draws anything.
TEST_F(GameModelTest, ResetDrawsWithinTheMatchRanges) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        GameModel::ResetProcessState();
        world.engine().random().Seed(seed);
        GameModel::Reset();
        ASSERT_GE(GameModel::PrisonersScore, 3);
        ASSERT_LE(GameModel::PrisonersScore, 16);
        ASSERT_GE(GameModel::SwatScore, 3);
        ASSERT_LE(GameModel::SwatScore, 16);
        ASSERT_GE(GameModel::MatchTimeLeft, 403.0f);
        ASSERT_LE(GameModel::MatchTimeLeft, 839.0f);
    }
}

TEST_F(GameModelTest, ResetWithinARunningMatchKeepsTheMatchAndResetsTheScene) {
    // Marks the match as running, which makes Reset keep the fields down to ScoresResetPending and
    // clear the scene's own, from Kills on. Ammo is the exception: it is set among the latter but
    // survives.
    GameModel::MatchInitialized = true;
    GameModel::PrisonersScore = 5;
    GameModel::SwatScore = 7;
    GameModel::MatchTimeLeft = 100.5f;
    GameModel::TeamStickmenAlive = std::array<int, 3>{1, 2, 3};
    GameModel::StickmenKills = 4;
    GameModel::ScoresResetPending = true;
    GameModel::Kills = 3;
    GameModel::TimeSurvived = 9.0f;
    GameModel::LastPlayerHitTime = 2.0f;
    GameModel::NewHighScore = true;
    GameModel::CurrentWeapon = WeaponType::Ak47;
    GameModel::Ammo = 120.0f;
    GameModel::ClearEnemies();
    // An empty handle still counts as an entry, so the list is not empty beforehand and the final
    // check proves that Reset cleared it.
    GameModel::RegisterEnemy(nullptr);

    GameModel::Reset();

    EXPECT_EQ(GameModel::PrisonersScore, 5);
    EXPECT_EQ(GameModel::SwatScore, 7);
    EXPECT_EQ(GameModel::MatchTimeLeft, 100.5f);
    EXPECT_EQ(GameModel::TeamStickmenAlive, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(GameModel::StickmenKills, 4);
    EXPECT_TRUE(GameModel::ScoresResetPending);
    // Ammunition stays at 120 even though the weapon drops to None.
    EXPECT_EQ(GameModel::Ammo, 120.0f);
    EXPECT_EQ(GameModel::Kills, 0);
    EXPECT_EQ(GameModel::TimeSurvived, 0.0f);
    EXPECT_EQ(GameModel::LastPlayerHitTime, 0.0f);
    EXPECT_FALSE(GameModel::NewHighScore);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
    EXPECT_EQ(GameModel::Health(), 1.0f);
    EXPECT_EQ(GameModel::Food(), 1.0f);
    EXPECT_TRUE(GameModel::Enemies->empty());
}

TEST_F(GameModelTest, ResetAfterAVictoryStartsTheMatchAtZeroWithAFreshClock) {
    // With no match running, this flag makes Reset put both scores at 0 instead of drawing them
    // from 3 to 16. The clock is drawn as usual, and the flag is used up.
    GameModel::ScoresResetPending = true;
    GameModel::StickmenKills = 6;
    GameModel::Kills = 2;

    GameModel::Reset();

    EXPECT_EQ(GameModel::PrisonersScore, 0);
    EXPECT_EQ(GameModel::SwatScore, 0);
    EXPECT_EQ(GameModel::Kills, 0);
    EXPECT_EQ(GameModel::StickmenKills, 0);
    EXPECT_FALSE(GameModel::ScoresResetPending);
    EXPECT_GE(GameModel::MatchTimeLeft, 403.0f);
    EXPECT_LE(GameModel::MatchTimeLeft, 839.0f);
}

// Starting a match draws from the engine's random generator, so without an engine Reset must
// throw.
TEST_F(GameModelTest, ResetOutsideAMatchNeedsABoundEngine) {
    GameModel::Bind(nullptr);
    EXPECT_THROW(GameModel::Reset(), std::logic_error);
    // Binds the engine again, so the fixture ends with the model as it found it.
    GameModel::Bind(&world.engine());
}

struct DamageListener {
    void OnDamaged(bool byAttack) { received.push_back(byAttack); }
    std::vector<bool> received;
};

TEST_F(GameModelTest, HealthIsCappedAtOneAndHasNoLowerBound) {
    DamageListener listener;
    GameModel::PlayerDamaged.Subscribe(listener, &DamageListener::OnDamaged);
    GameModel::Reset();

    // Health goes from 1.0 to 0.8, then 1.3 is capped to 1.0. Draining 0.8 leaves 0.2, and the
    // last hit takes it to -0.1.
    GameModel::DamagePlayer(0.2f);
    GameModel::AddHealth(0.5f);
    EXPECT_EQ(GameModel::Health(), 1.0f);

    GameModel::DrainHealth(0.8f);
    GameModel::DamagePlayer(0.3f);
    // Compared with a tolerance because the decimal steps are not exact in float; the next check
    // pins the sign.
    EXPECT_NEAR(GameModel::Health(), -0.1f, 1e-6f);
    EXPECT_LT(GameModel::Health(), 0.0f);

    // AddHealth raises nothing; the argument tells attacks from starving.
    EXPECT_EQ(listener.received, (std::vector<bool>{true, false, true}));
}

TEST_F(GameModelTest, FoodIsCappedAtOneAndHasNoLowerBound) {
    struct Case {
        float set;
        float stored;
    };
    // Only the upper side is limited: 1.5 is stored as 1, while -0.2 is kept as it is.
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.2f, -0.2f}, Case{0.4f, 0.4f}}) {
        GameModel::SetFood(c.set);
        EXPECT_EQ(GameModel::Food(), c.stored) << "set " << c.set;
    }
}

// Records what the model held when WeaponChanged reached it.
struct WeaponWatcher {
    void OnWeapon(WeaponType weapon) {
        received = weapon;
        weaponAtRaise = GameModel::CurrentWeapon;
        ammoAtRaise = GameModel::Ammo;
    }
    WeaponType received = WeaponType::None;
    WeaponType weaponAtRaise = WeaponType::None;
    // Starts at a value no case uses, so a handler that never ran cannot pass for one that saw 12.
    float ammoAtRaise = -1.0f;
};

// The watcher must still see the old Uzi and 12 rounds, with the new weapon only as the argument.
// Afterwards the Ak47 holds 300 and the shotgun 40, while Pistol1 sets the count to 0. For team 0
// the 12 stays untouched.
TEST_F(GameModelTest, SetWeaponRaisesBeforeItRefillsAndSwitches) {
    struct Case {
        int team;
        WeaponType weapon;
        float ammoAfter;
    };
    const Case cases[] = {
        {2, WeaponType::Ak47, 300.0f},
        {1, WeaponType::Pistol1, 0.0f},
        {1, WeaponType::Shotgun, 40.0f},
        {0, WeaponType::Ak47, 12.0f}, // the special character carries no ammunition
    };
    for (const Case& c : cases) {
        WeaponWatcher watcher;
        GameModel::WeaponChanged.Subscribe(watcher, &WeaponWatcher::OnWeapon);
        GameModel::TeamIndex = c.team;
        GameModel::CurrentWeapon = WeaponType::Uzi;
        GameModel::Ammo = 12.0f;

        GameModel::SetWeapon(c.weapon);
        // The watcher lives for one pass of the loop, so it has to leave the static event before
        // it goes out of scope.
        GameModel::WeaponChanged.Unsubscribe(watcher, &WeaponWatcher::OnWeapon);

        EXPECT_EQ(watcher.received, c.weapon);
        EXPECT_EQ(watcher.weaponAtRaise, WeaponType::Uzi);
        EXPECT_EQ(watcher.ammoAtRaise, 12.0f);
        EXPECT_EQ(GameModel::CurrentWeapon, c.weapon);
        EXPECT_EQ(GameModel::Ammo, c.ammoAfter) << "team " << c.team;
    }
}

// After two kills the handler must have read 2; raising before counting would have shown it 1.
TEST_F(GameModelTest, AddKillCountsThenRaises) {
    struct KillWatcher {
        void OnKilled() { killsAtRaise = GameModel::Kills; }
        int killsAtRaise = 0;
    } watcher;
    GameModel::EnemyKilled.Subscribe(watcher, &KillWatcher::OnKilled);

    GameModel::AddKill();
    GameModel::AddKill();

    EXPECT_EQ(watcher.killsAtRaise, 2);
}

class EnemyRegistryTest : public GameModelTest {
protected:
    engine::Handle<game::EnemyBase> MakeEnemy(const char* name) {
        // The world owns the component; the returned pointer turns into a handle, which becomes
        // empty once the enemy is destroyed.
        return &world.Create(name).AddComponent<game::EnemyBase>();
    }
};

TEST_F(EnemyRegistryTest, UnregisterCreatesAnAbsentListAndIgnoresStrangers) {
    const auto stranger = MakeEnemy("Stranger");
    // Even a removal that finds nothing leaves a present, empty list behind.
    GameModel::UnregisterEnemy(stranger);
    ASSERT_TRUE(GameModel::Enemies.has_value());
    EXPECT_TRUE(GameModel::Enemies->empty());

    const auto enemy = MakeEnemy("Enemy");
    GameModel::RegisterEnemy(enemy);
    GameModel::UnregisterEnemy(stranger);
    EXPECT_EQ(GameModel::Enemies->size(), 1u);
}

// From a, b, a the first entry goes, leaving b, a. GameEvent does the opposite and removes the
// most recent match.
TEST_F(EnemyRegistryTest, UnregisterRemovesOnlyTheFirstOfDuplicateEntries) {
    const auto a = MakeEnemy("A");
    const auto b = MakeEnemy("B");
    GameModel::RegisterEnemy(a);
    GameModel::RegisterEnemy(b);
    GameModel::RegisterEnemy(a);

    GameModel::UnregisterEnemy(a);

    EXPECT_EQ(*GameModel::Enemies, (std::vector<engine::Handle<game::EnemyBase>>{b, a}));
}

TEST_F(EnemyRegistryTest, PruneDropsEveryDestroyedEnemyInOneCall) {
    // Pruning an absent list creates an empty one, just as unregistering does.
    GameModel::PruneEnemies();
    ASSERT_TRUE(GameModel::Enemies.has_value());

    const auto first = MakeEnemy("First");
    const auto second = MakeEnemy("Second");
    const auto third = MakeEnemy("Third");
    const auto fourth = MakeEnemy("Fourth");
    for (const auto& enemy : {first, second, third, fourth}) {
        GameModel::RegisterEnemy(enemy);
    }
    // The destroyed enemies are neighbours on purpose: a loop that erases one and then steps past
    // the next would leave the third behind.
    world.engine().Destroy(second->gameObject());
    world.engine().Destroy(third->gameObject());
    // The step completes the destruction, after which the two handles read as empty.
    world.Step();

    GameModel::PruneEnemies();

    EXPECT_EQ(*GameModel::Enemies, (std::vector<engine::Handle<game::EnemyBase>>{first, fourth}));
}

TEST_F(GameModelTest, VersionTextNamesTheStoreFlavour) {
    EXPECT_EQ(GameModel::GetVersionText(), "v1.06 GooglePlay");
    GameModel::IsAmazonStore = true;
    EXPECT_EQ(GameModel::GetVersionText(), "v1.06 Amazon");
}

// Says goodbye through the model while it is torn down.
struct Farewell : engine::Component {
    void OnDisable() override { game::GameModel::LogEvent("Farewell"); }
};

// The binding ends before the world does. Leaving the inner scope must tear the component down
// while the model can still log, and unbind only then. The world's log outlives the binding, so
// the farewell line can be read afterwards.
TEST(GameModelBinding, ComponentsTornDownAtUnbindStillReachTheModel) {
    testing_support::TestWorld world;
    {
        const game::GameModelBinding binding(world.engine());
        world.Create("Leaving").AddComponent<Farewell>();
    }
    EXPECT_TRUE(world.log().Contains("Log event = v1.06  ( Hard ) Farewell"));
    EXPECT_FALSE(game::GameModel::IsBound());
}

} // namespace
