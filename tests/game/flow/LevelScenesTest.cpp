/*
 * Checks the levels mode in two ways: by running the real executable through a shell and reading
 * back its log, and by loading levels inside the test process with LevelsWorld. The executable
 * tests leave a log, a data directory and captured output in a temporary directory, then look for
 * log lines in the order they must appear. The in-process tests ask the engine and GameModel
 * directly about the navigation mesh, goals, lighting and enemy counts. Level numbers run from 1
 * to 15 in both the parameterised tests and the final sweep.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/SettingsStore.h"
#include "game/enemies/EnemyBase.h"
#include "game/flow/LevelsWorld.h"
#include "game/flow/RunLog.h"
#include "game/model/GameModel.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace game_tests {
namespace {

class LevelSceneTest : public ::testing::TestWithParam<int> {
protected:
    // The scene name doubles as the command-line argument and as part of the expected log lines,
    // so level 7 opens "Level7" and is looked for as Scene "Level7" loaded.
    std::string Name() const { return "Level" + std::to_string(GetParam()); }
};

// The real executable opens the level on its own: it goes round through the host, which loads
// it on top of itself, with no content error, and the level's lighting is applied.
TEST_P(LevelSceneTest, OpenedAloneItPlaysThroughTheHost) {
    testing_support::TempDir dir;
    const auto log = dir.Path() / "run.log";
    // Both output streams go to output.txt, so a failed exit status can be explained with what the
    // process printed.
    const std::string command = std::string(RIOTYARD_EXECUTABLE) + " --headless --scene " + Name() +
                                " --seed 1 --seconds 1 --data-dir " +
                                (dir.Path() / "data").string() + " --log " + log.string() + " >" +
                                (dir.Path() / "output.txt").string() + " 2>&1";
    // std::system returns a raw wait status, not an exit code. WIFEXITED must hold before
    // WEXITSTATUS means anything.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << std::ifstream(dir.Path() / "output.txt").rdbuf();

    const std::vector<std::string> lines = ReadLines(log);
    const std::string loaded = "Scene \"" + Name() + "\" loaded";
    // Three searches, each starting one line after the previous hit, prove the order: level alone,
    // host, level again. Starting at host + 1 matters because the level logs the same text both
    // times, and a search from the top would find the first load again.
    const std::size_t alone = Find(lines, loaded);
    const std::size_t host = Find(lines, "Scene \"GameLevels\" loaded", alone + 1);
    const std::size_t onTop = Find(lines, loaded, host + 1);
    // Asserted in search order, because npos + 1 wraps to 0: after a failed search the next one
    // starts at the top and its result means nothing by itself.
    ASSERT_NE(alone, std::string::npos);
    ASSERT_NE(host, std::string::npos) << "no redirect through the host";
    ASSERT_NE(onTop, std::string::npos) << "the host did not load the level";
    // Exactly one host load, so a level that keeps redirecting to the host fails here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Scene \"GameLevels\" loaded"), 1);
    EXPECT_EQ(Find(lines, "Content error"), std::string::npos) << lines[Find(lines, "Content")];
    // Searched from the second load on, so lighting set while the level was open alone does not
    // count.
    EXPECT_NE(Find(lines, "SetLighting = ", onTop), std::string::npos);
}

// In the game itself: the level's navigation mesh is baked, and its goal (the finish zones, or
// in a level without one every enemy to clear) can be walked to from the player's start.
TEST_P(LevelSceneTest, ItsGoalCanBeWalkedToFromThePlayersStart) {
    LevelsWorld world;
    world.StartLevel(GetParam());
    // Two frames on top of the three that StartLevel runs.
    world.Step(2);
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
    const auto& navigation = world.engine().GetSubsystem<engine::Navigation>();
    ASSERT_TRUE(navigation.HasNavMesh());
    const engine::NavMesh& mesh = *navigation.Mesh();
    const engine::Vec3 start = world.Player().transform().Position();
    const engine::Vec3 reach(2.0f, 3.0f, 2.0f);

    std::vector<engine::Vec3> goals = world.FinishZones();
    // Without finish zones the level is won by clearing enemies, so each enemy's position becomes
    // a goal. The optional is asserted first because dereferencing an absent one is undefined.
    if (goals.empty()) {
        ASSERT_TRUE(game::GameModel::Enemies.has_value());
        for (const auto& enemy : *game::GameModel::Enemies) {
            goals.push_back(enemy->transform().Position());
        }
    }
    ASSERT_FALSE(goals.empty()) << Name() << " has nothing to win by";
    // EXPECT inside the loop lets one run report each unreachable goal, not just the first.
    for (const engine::Vec3& goal : goals) {
        EXPECT_TRUE(mesh.Connects(start, goal, reach))
            << Name() << ": no walk from the start to " << goal.x << ", " << goal.z;
    }
}

// Range excludes its end, so this gives levels 1 to 15. A new level needs the 16 raised by hand.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelSceneTest, ::testing::Range(1, 16),
                         [](const ::testing::TestParamInfo<int>& level) {
                             // gtest needs unique suffixes made of letters, digits and
                             // underscores, which the level number provides.
                             return "Level" + std::to_string(level.param);
                         });

// The acceptance run: the real executable plays level 1 through to its finish zone; the
// win unlocks level 2 in the settings store.
TEST(LevelWinRunTest, WalkingLevel1ToItsFinishUnlocksLevel2) {
    testing_support::TempDir dir;
    const auto log = dir.Path() / "run.log";
    const auto data = dir.Path() / "data";
    const std::string command = std::string(RIOTYARD_EXECUTABLE) +
                                " --headless --scene Level1 --seed 1 --seconds 12 --data-dir " +
                                data.string() + " --log " + log.string() + " --input " +
                                LEVEL1_WALK_SCRIPT + " >" + (dir.Path() / "output.txt").string() +
                                " 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << std::ifstream(dir.Path() / "output.txt").rdbuf();

    const std::vector<std::string> lines = ReadLines(log);
    const std::size_t finish = Find(lines, "OnTriggerEnter");
    ASSERT_NE(finish, std::string::npos) << "the player never reached the finish";
    // The win must be the very next line after the first trigger entry, so another trigger touched
    // earlier, or a line logged in between, fails the test.
    EXPECT_EQ(
        Find(lines, "SetGameWin  GameModel.LevelIndex=1 , GameModel.LevelIndexMax = 15", finish),
        finish + 1);
    // Matching the end of the line keeps the check independent of whether the difficulty text
    // before it says Hard or Easy.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.ends_with(") Died"); }));
    // The store is opened only after the executable has exited, with a log of its own because no
    // engine runs in this test. The fallback 0 differs from 2, so a missing key fails.
    engine::Log storeLog;
    EXPECT_EQ(engine::SettingsStore(data / "prefs.sqlite3", storeLog).GetInt("LEVEL_UNLOCKED", 0),
              2);
}

// Every lighting preset is played somewhere, and the levels grow harder: the last five hold
// more enemies than the first five.
TEST(LevelSetTest, UsesEveryPresetAndGrowsHarder) {
    LevelsWorld world;
    std::set<std::string> presets;
    std::vector<std::size_t> enemies;
    for (int level = 1; level <= game::GameModel::LevelIndexMax; ++level) {
        world.StartLevel(level);
        world.StepSeconds(0.2f);
        // The log is not cleared between levels, so earlier lines are read again; the set absorbs
        // the repeats.
        for (const std::string& line : world.log().LinesStartingWith("SetLighting = ")) {
            presets.insert(line);
        }
        enemies.push_back(game::GameModel::Enemies->size());
        // Empties the registry after counting, so this level's enemies cannot add to the next
        // level's figure.
        game::GameModel::ClearEnemies();
    }
    // Compared as whole sets: a preset that no level uses fails, and so does a fourth one.
    EXPECT_EQ(presets, (std::set<std::string>{"SetLighting = Default", "SetLighting = FogFar",
                                              "SetLighting = FogMedium"}));
    // The typed zero sets the type accumulate adds in; a plain 0 would sum in int.
    const auto sum = [](auto from, auto to) { return std::accumulate(from, to, std::size_t{0}); };
    // Levels 1 to 5 against levels 11 to 15; the two ranges stay apart only while there are at
    // least ten levels.
    EXPECT_LT(sum(enemies.begin(), enemies.begin() + 5), sum(enemies.end() - 5, enemies.end()));
}

} // namespace
} // namespace game_tests
