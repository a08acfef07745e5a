/*
 * Runs the executable through a long headless survival match and then judges it from its log and
 * its settings store. The difficulty line found first supplies the tag that later event lines must
 * carry. From there the test follows two chains of log lines: death, game over and reload, and
 * victory followed by a new match. The stored values are read last, once the process has ended.
 */
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/flow/RunLog.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace game_tests {
namespace {

std::size_t Count(const std::vector<std::string>& lines, std::string_view prefix) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& line) { return line.starts_with(prefix); }));
}

// The acceptance run: the real executable plays a whole survival match headless with a
// player that walks and fires, dies, restarts, sees the match end and a fresh one begin.
TEST(SurvivalRunTest, WholeMatchFromStartToDeathRestartAndVictory) {
    testing_support::TempDir dir;
    const auto log = dir.Path() / "run.log";
    const auto data = dir.Path() / "data";
    // 900 seconds in steps of 0.05 make 18000 frames. The match clock is drawn at no more than
    // 839, so the run is long enough for it to run out.
    const std::string command = std::string(RIOTYARD_EXECUTABLE) +
                                " --headless --scene Survival --seed 1 --seconds 900 --dt 0.05" +
                                " --data-dir " + data.string() + " --log " + log.string() +
                                " --input " + SURVIVAL_WALK_SCRIPT + " >" +
                                (dir.Path() / "output.txt").string() + " 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << std::ifstream(dir.Path() / "output.txt").rdbuf();

    const std::vector<std::string> lines = ReadLines(log);
    const std::string hard = "v1.06  ( Hard ) ";
    const std::string easy = "v1.06  ( Easy ) ";
    // The prefix stops before the difficulty word, because either outcome of the roll is accepted.
    const std::size_t difficulty = Find(lines, "Log event = v1.06  ( ");
    ASSERT_NE(difficulty, std::string::npos);
    const std::string& rolled = lines[difficulty];
    // The difficulty shows up twice in the line, in the tag and in the message, and the two must
    // agree.
    ASSERT_TRUE(rolled == "Log event = " + hard + "Set Difficulty = Hard" ||
                rolled == "Log event = " + easy + "Set Difficulty = Easy")
        << rolled;
    // Skips the 12 characters of "Log event = " and takes 16 for the tag. The length of hard
    // serves for easy too, as both words have four letters.
    const std::string tag = rolled.substr(std::string("Log event = ").size(), hard.size());
    const std::vector<std::string> startUp{
        "Log event = " + tag + "Installed App", "Log event = " + tag + "LaunchApp",
        "Log event = " + tag + "LaunchAppCount = ", "Log event = " + tag + "StartGame",
        "Log event start= " + tag + "GameProgress"};
    std::size_t at = difficulty;
    for (const std::string& line : startUp) {
        // Each search starts after the last hit, which enforces the order. After a miss, at + 1
        // wraps from npos to 0, so the next entry is searched from the top and still gets its own
        // verdict.
        at = Find(lines, line, at + 1);
        EXPECT_NE(at, std::string::npos) << line;
    }

    EXPECT_GT(Count(lines, "Game/EnemyBlue"), 0u);
    EXPECT_GT(Count(lines, "Game/EnemyRed"), 0u);

    const std::size_t died = Find(lines, "Log event = " + tag + "Died");
    ASSERT_NE(died, std::string::npos) << "the player never died";
    const std::size_t over = Find(lines, "Log event = " + tag + "GameOverAction", died);
    ASSERT_NE(over, std::string::npos);
    // Searched from the game-over line, because the scene's first load logs the same text.
    const std::size_t reload = Find(lines, "Scene \"Survival\" loaded", over);
    ASSERT_NE(reload, std::string::npos);
    EXPECT_NE(Find(lines, "Log event = " + tag + "StartGame", reload), std::string::npos);

    // Searched from the top of the log, so victory is not tied to a position relative to the first
    // death.
    const std::size_t victory = Find(lines, "Scene \"TeamVictory\" loaded");
    ASSERT_NE(victory, std::string::npos) << "the match clock never ran out";
    const std::size_t fresh = Find(lines, "Scene \"Survival\" loaded", victory);
    ASSERT_NE(fresh, std::string::npos);
    EXPECT_NE(Find(lines, "Log event = " + tag + "StartGame", fresh), std::string::npos);

    std::vector<std::string> contentErrors;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(contentErrors),
                 [](const std::string& line) { return line.starts_with("Content error"); });
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(contentErrors.empty()) << contentErrors.front();

    engine::Log storeLog;
    const engine::SettingsStore store(data / "prefs.sqlite3", storeLog);
    EXPECT_GT(store.GetFloat("HIGH_SCORE", 0.0f), 0.0f);
    // A fresh installation counts 1, and every arena start adds one.
    EXPECT_EQ(static_cast<std::size_t>(store.GetInt("APP_LAUNCH_COUNT", 0)),
              1 + Count(lines, "Log event = " + tag + "StartGame"));
}

} // namespace
} // namespace game_tests
