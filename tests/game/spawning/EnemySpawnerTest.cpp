/*
 * Checks how the arena's EnemySpawner and the level's LevelEnemySpawner decide when, where and for
 * which side an enemy appears. The arena tests build a small scene from JSON, fill the static
 * GameModel registry and team counts by hand, then either step the world or call SpawnStickman()
 * directly. Results are read back from GameModel, the spawner's countdown and the log. Because
 * GameModel is static, it is reset before a scene is built wherever a test depends on its starting
 * values.
 */
#include "game/spawning/EnemySpawner.h"

#include "game/enemies/ArenaFixture.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/spawning/LevelEnemySpawner.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using arena_tests::ArenaTest;
using engine::Vec3;
using game::EnemySpawner;
using game::GameModel;

// A spawner with one point per side, as the survival arena has them.
nlohmann::json SpawnerArena(float countdown) {
    // The countdown is spliced in as text; std::to_string gives plain decimals such as -0.100000,
    // which are valid JSON. Each ref names the id of a child below: 2 for the prisoners, 3 for
    // SWAT, 4 for the others.
    return nlohmann::json::parse(R"([
        {"id": 1, "name": "Spawner",
         "components": [{"type": "EnemySpawner", "_countdown": )" +
                                 std::to_string(countdown) + R"(,
                         "_positionsPrisoners": [{"ref": 2}], "_positionsSWAT": [{"ref": 3}],
                         "_positionsOther": [{"ref": 4}]}],
         "children": [{"id": 2, "name": "PrisonersPoint", "position": [20, 0, 0]},
                      {"id": 3, "name": "SwatPoint", "position": [-20, 0, 0]},
                      {"id": 4, "name": "OtherPoint", "position": [0, 0, 20]}]}
    ])");
}

// The survival scene starts its spawner from the controller, not by itself.
class SurvivalSpawnerTest : public ArenaTest {
protected:
    SurvivalSpawnerTest()
        : ArenaTest("Survival") {}

    // Reset() comes first so that the spawner is built against a fresh registry; enemies
    // registered before this call would not belong to the test.
    EnemySpawner& Arena(float countdown) {
        GameModel::Reset();
        world.Build(SpawnerArena(countdown));
        return world.Get<EnemySpawner>("Spawner");
    }

    // The enemies stand in a row from x = 100, one unit apart, well clear of the spawn points,
    // which lie 20 units from the origin.
    void Register(int count) {
        for (int i = 0; i < count; ++i) {
            AddRegisteredEnemy(1 + i % 2, Vec3(100.0f + static_cast<float>(i), 0.0f, 0.0f));
        }
    }
};

// One frame's decision: with this many enemies registered and this countdown, does a stickman
// spawn?
struct CapCase {
    int registered;
    float countdown;
    bool spawns;
};

class SpawnerCapTest : public SurvivalSpawnerTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SpawnerCapTest, SpawnsOnTheCountdownUnderTheCapAndAlwaysUnderTheFloor) {
    const CapCase c = GetParam();
    Arena(c.countdown);
    Register(c.registered);

    world.Step();

    EXPECT_EQ(GameModel::SpawnedStickmenCount, c.spawns ? 1 : 0);
}

// Below 10 registered the countdown is ignored, so 9 spawns even with 100 seconds left while 10
// does not. From 10 to 29 it must have run out: 29 spawns at -0.1 but not at 0.5. At 30 nothing
// spawns, even at -5.
INSTANTIATE_TEST_SUITE_P(Registry, SpawnerCapTest,
                         ::testing::Values(CapCase{30, -5.0f, false}, CapCase{29, -0.1f, true},
                                           CapCase{29, 0.5f, false}, CapCase{9, 100.0f, true},
                                           CapCase{10, 100.0f, false}, CapCase{0, 100.0f, true}));

TEST_F(SurvivalSpawnerTest, AtTheCapTheCountdownRunsOnAndTheFirstFreePlaceIsFilledAtOnce) {
    EnemySpawner& spawner = Arena(0.1f);
    Register(30);

    // The countdown goes from 0.1 to about -0.9 in this second, as it keeps falling while the
    // arena is full. It is therefore already overdue when one enemy leaves and 29 remain, and a
    // single step is enough.
    world.StepSeconds(1.0f);
    EXPECT_EQ(GameModel::SpawnedStickmenCount, 0);
    EXPECT_LT(spawner.Countdown(), -0.8f);

    GameModel::UnregisterEnemy(GameModel::Enemies->back());
    world.Step();
    EXPECT_EQ(GameModel::SpawnedStickmenCount, 1);
}

TEST_F(SurvivalSpawnerTest, NothingSpawnsWhileTheRegistryIsAbsent) {
    world.Build(SpawnerArena(-1.0f));
    // The countdown of -1 is already due, so the absent registry is the only thing holding the
    // spawns back. It is removed after the build and before the first step.
    GameModel::Enemies.reset();

    world.Step(10);

    EXPECT_EQ(GameModel::SpawnedStickmenCount, 0);
}

TEST_F(SurvivalSpawnerTest, IntervalsAreOneOrTwoSecondsUntilThePlayerKillsThenOne) {
    EnemySpawner& spawner = Arena(100.0f);
    std::set<float> withoutKills;
    // No frame runs between the spawn and the reading, so the countdown is still the exact whole
    // number drawn and can be compared without a tolerance.
    for (int i = 0; i < 20; ++i) {
        spawner.SpawnStickman();
        withoutKills.insert(spawner.Countdown());
    }
    EXPECT_EQ(withoutKills, (std::set<float>{1.0f, 2.0f}));

    for (const int kills : {1, 5}) {
        GameModel::Kills = kills;
        for (int i = 0; i < 10; ++i) {
            spawner.SpawnStickman();
            EXPECT_EQ(spawner.Countdown(), 1.0f) << kills << " kills";
        }
    }
}

TEST_F(SurvivalSpawnerTest, TheSideWithFewerLivingStickmenSpawnsAtItsOwnPoints) {
    EnemySpawner& spawner = Arena(100.0f);
    struct Case {
        int red;
        int blue;
        bool prisoners;
        const char* point;
        const char* path;
    };
    // Index 2 counts the red prisoners and index 1 the blue side. With 4 red against 6 blue a red
    // one spawns at PrisonersPoint; 6 against 4 turns it round. Both counts are written anew for
    // each case, so the first spawn cannot influence the second.
    for (const Case c : {Case{4, 6, true, "PrisonersPoint", "Game/EnemyRed"},
                         Case{6, 4, false, "SwatPoint", "Game/EnemyBlue"}}) {
        (*GameModel::TeamStickmenAlive)[2] = c.red;
        (*GameModel::TeamStickmenAlive)[1] = c.blue;
        // Clearing the log makes the count of the spawned path below belong to this case alone.
        world.log().Clear();

        spawner.SpawnStickman();

        EXPECT_EQ(spawner.SpawnPrisoners(), c.prisoners) << c.red << ":" << c.blue;
        ASSERT_NE(spawner.PointToSpawn(), nullptr);
        EXPECT_EQ(spawner.PointToSpawn()->Name(), c.point);
        EXPECT_EQ(world.log().Count(c.path), 1);
    }
}

TEST_F(SurvivalSpawnerTest, EvenSidesAreACoinToss) {
    EnemySpawner& spawner = Arena(100.0f);
    (*GameModel::TeamStickmenAlive)[1] = 3;
    (*GameModel::TeamStickmenAlive)[2] = 3;
    int prisoners = 0;
    constexpr int kSpawns = 200;
    for (int i = 0; i < kSpawns; ++i) {
        spawner.SpawnStickman();
        prisoners += spawner.SpawnPrisoners() ? 1 : 0;
    }
    // The bounds are 50 and 150 of 200. A fair coin gives 100 with a standard deviation of about
    // 7, so a chance failure is out of the question, while a constant side fails at once.
    EXPECT_GT(prisoners, kSpawns / 4);
    EXPECT_LT(prisoners, kSpawns * 3 / 4);
}

TEST_F(SurvivalSpawnerTest, SpawnedStickmenAreNumberedForTheWholeProcess) {
    EnemySpawner& spawner = Arena(100.0f);
    (*GameModel::TeamStickmenAlive)[1] = 1;
    // Starting from 11 shows that the number continues from the static count: the next stickman is
    // 12 and carries that in its object name. The one living stickman at index 1 makes the new one
    // red, which fixes the rest of the name.
    GameModel::SpawnedStickmenCount = 11;

    spawner.SpawnStickman();

    EXPECT_EQ(GameModel::SpawnedStickmenCount, 12);
    EXPECT_NE(engine().FindObject("EnemyRedIndex 12 lastDist = 0"), nullptr);
}

struct WaveCase {
    bool easy;
    int zombiesKilled;
    int wave;
};

class InitialWaveTest : public ArenaTest, public ::testing::WithParamInterface<WaveCase> {};

// Outside the survival scene the spawner starts itself; the registry is kept full so that only
// the wave spawns.
TEST_P(InitialWaveTest, EasyModeHoldsTheWaveBackUntilFourteenZombieKills) {
    const WaveCase c = GetParam();
    // Both settings are written before Reset(), so the 13 and 14 kill cases also rely on Reset()
    // leaving them alone.
    GameModel::SetEasyMode(c.easy);
    GameModel::SetZombiesKilled(c.zombiesKilled);
    GameModel::Reset();
    // Ten is the smallest registry that is not topped up regardless of the countdown, and the
    // countdown of 100 seconds cannot run out in the 0.1 seconds stepped below.
    for (int i = 0; i < 10; ++i) {
        AddRegisteredEnemy(1, Vec3(50.0f, 0.0f, static_cast<float>(i)));
    }
    world.Build(SpawnerArena(100.0f));

    world.StepSeconds(0.1f);

    EXPECT_EQ(GameModel::SpawnedStickmenCount, c.wave);
}

// In easy mode 13 zombie kills give no wave and 14 give all five stickmen; outside it the five
// come even with no kills.
INSTANTIATE_TEST_SUITE_P(Modes, InitialWaveTest,
                         ::testing::Values(WaveCase{true, 13, 0}, WaveCase{true, 14, 5},
                                           WaveCase{false, 0, 5}));

TEST_F(SurvivalSpawnerTest, StartSpawnPrunesDestroyedEnemiesWithinTwoSeconds) {
    EnemySpawner& spawner = Arena(100.0f);
    Register(12);
    engine().Destroy((*GameModel::Enemies)[3]->gameObject());
    engine().Destroy((*GameModel::Enemies)[4]->gameObject());

    // Called by hand because the spawner does not start itself in the survival scene.
    spawner.StartSpawn();
    world.StepSeconds(2.05f);

    // The ten probes left, and whatever of the initial wave has registered itself since.
    EXPECT_GE(GameModel::Enemies->size(), 10u);
    // A handle to a destroyed object converts to false, so one leftover entry fails the check.
    EXPECT_TRUE(std::all_of(GameModel::Enemies->begin(), GameModel::Enemies->end(),
                            [](const auto& enemy) { return static_cast<bool>(enemy); }));
}

// The five at index 1 make the prisoners the side to spawn, and their list is the one left out.
// The registry is under the floor, so a spawn is due in every one of the 30 frames, yet the error
// may be reported only once.
TEST_F(SurvivalSpawnerTest, AnEmptySpawnPointListIsOneContentErrorAndSpawnsNothing) {
    GameModel::Reset();
    world.Build(nlohmann::json::parse(R"([
        {"id": 1, "name": "Spawner",
         "components": [{"type": "EnemySpawner", "_positionsSWAT": [{"ref": 2}]}],
         "children": [{"id": 2, "name": "SwatPoint"}]}
    ])"));
    (*GameModel::TeamStickmenAlive)[1] = 5;

    world.Step(30);

    EXPECT_EQ(GameModel::SpawnedStickmenCount, 0);
    EXPECT_EQ(engine().ContentErrorCount(), 1);
    EXPECT_EQ(
        world.log().Count("Content error: Spawner: EnemySpawner._positionsPrisoners lists no spawn "
                          "point"),
        1);
}

TEST_F(SurvivalSpawnerTest, ThePlayersSpawnPointsAreTheThreeLists) {
    const EnemySpawner& spawner = Arena(100.0f);
    ASSERT_EQ(spawner.PositionsOther().size(), 1u);
    EXPECT_EQ(spawner.PositionsOther()[0]->Name(), "OtherPoint");
    EXPECT_EQ(spawner.PositionsPrisoners()[0]->Name(), "PrisonersPoint");
    EXPECT_EQ(spawner.PositionsSWAT()[0]->Name(), "SwatPoint");
}

class LevelSpawnerTest : public ArenaTest {
protected:
    game::LevelEnemySpawner& Emitter() {
        world.Build(nlohmann::json::parse(
            R"([{"name": "Emitter", "position": [3, 0, 4],
                 "components": [{"type": "LevelEnemySpawner"}]}])"));
        return world.Get<game::LevelEnemySpawner>("Emitter");
    }
};

TEST_F(LevelSpawnerTest, EmitsInTheFirstFrameThenEveryTenToNineteenSeconds) {
    game::LevelEnemySpawner& emitter = Emitter();
    world.Step();
    EXPECT_EQ(world.log().Count("Game/Enemy"), 1);
    const float first = emitter.Countdown();
    EXPECT_GE(first, 10.0f);
    EXPECT_LE(first, 19.0f);

    // Stops two frames short of the interval, then three more frames pass its end by one. The
    // margin on both sides absorbs rounding in the summed frame times.
    world.StepSeconds(first - 2 * world.kDt);
    EXPECT_EQ(world.log().Count("Game/Enemy"), 1);
    world.Step(3);
    EXPECT_EQ(world.log().Count("Game/Enemy"), 2);
}

TEST_F(LevelSpawnerTest, KillsShortenTheIntervalButNeverBelowTen) {
    game::LevelEnemySpawner& emitter = Emitter();
    GameModel::Kills = 5;
    std::set<float> intervals;
    for (int i = 0; i < 40; ++i) {
        world.StepSeconds(emitter.Countdown() + world.kDt);
        // The new countdown may already have lost a frame's time when it is read; adding one frame
        // and rounding gives back the whole number drawn. With 5 kills a draw of 17 becomes 12,
        // and a draw of 12 becomes 7 and so 11.
        intervals.insert(std::round(emitter.Countdown() + world.kDt));
    }
    // Draws of 10 to 14 fall below ten and become eleven; 15 to 19 give 10 to 14.
    EXPECT_EQ(intervals, (std::set<float>{10.0f, 11.0f, 12.0f, 13.0f, 14.0f}));
}

} // namespace
