#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the game executable with `args`, capturing its standard error and output.
RunResult RunGame(const std::string& args, const testing_support::TempDir& dir) {
    const std::string outputFile = (dir.Path() / "output.txt").string();
    const std::string command =
        std::string(RIOTYARD_EXECUTABLE) + " " + args + " >" + outputFile + " 2>&1";
    const int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(outputFile);
    std::ostringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("assets/Scenes/Small.json", R"({"objects": [{"name": "Floor"}]})");
    }

    std::string Headless(const std::string& more) {
        return "--headless --assets " + (dir.Path() / "assets").string() + " --data-dir " +
               (dir.Path() / "data").string() + " " + more;
    }

    testing_support::TempDir dir;
};

TEST_F(ExecutableTest, HeadlessRunWritesTheLogAndEndsNormally) {
    const std::string log = (dir.Path() / "run.log").string();
    const RunResult run = RunGame(Headless("--scene Small --frames 10 --log " + log), dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadAll(log), "Scene \"Small\" loaded\n");
}

TEST_F(ExecutableTest, ExitStatusTellsUsageAndContentErrorsApart) {
    EXPECT_EQ(RunGame("--help", dir).status, 0);
    const RunResult usage = RunGame("--frames", dir);
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.output.find("--frames needs a value"), std::string::npos);

    const RunResult missing = RunGame(Headless("--scene Nowhere --frames 1"), dir);
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.output.find("Content error: no scene \"Nowhere\""), std::string::npos);

    dir.Write("deployment.json", R"({"store": "Steam"})");
    const RunResult deployment = RunGame(Headless("--scene Small --frames 1 --deployment " +
                                                  (dir.Path() / "deployment.json").string()),
                                         dir);
    EXPECT_EQ(deployment.status, 3);
    EXPECT_NE(deployment.output.find("deployment store must be \"GooglePlay\" or \"Amazon\""),
              std::string::npos);

    dir.Write("bad-input.txt", "10 key-down Z\n20 wiggle\n");
    const RunResult script = RunGame(
        Headless("--scene Small --frames 1 --input " + (dir.Path() / "bad-input.txt").string()),
        dir);
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.output.find("line 2: unknown event \"wiggle\""), std::string::npos)
        << script.output;
}

TEST_F(ExecutableTest, AQuitEventEndsTheRunEarly) {
    dir.Write("quit.txt", "5 quit\n");
    const std::string log = (dir.Path() / "run.log").string();
    const RunResult run = RunGame(
        Headless("--scene Small --frames 100000000 --input " + (dir.Path() / "quit.txt").string()),
        dir);
    EXPECT_EQ(run.status, 0) << run.output;
}

// The survival arena counts its starts in the settings store, which must outlive each run and
// survive a damaged file.
class StoredProgressRunTest : public ::testing::Test {
protected:
    RunResult RunSurvival() {
        return RunGame("--headless --scene Survival --frames 3 --seed 1 --data-dir " +
                           data.string() + " --log " + (dir.Path() / "run.log").string(),
                       dir);
    }

    int StoredLaunchCount() {
        engine::Log log;
        return engine::SettingsStore(data / "prefs.sqlite3", log).GetInt("APP_LAUNCH_COUNT", -1);
    }

    testing_support::TempDir dir;
    std::filesystem::path data = dir.Path() / "data";
};

TEST_F(StoredProgressRunTest, ProgressPersistsAcrossRuns) {
    ASSERT_EQ(RunSurvival().status, 0);
    ASSERT_EQ(RunSurvival().status, 0);
    EXPECT_EQ(StoredLaunchCount(), 3) << "the count starts at 1 and each start adds one";
}

TEST_F(StoredProgressRunTest, ADamagedStoreIsMovedAsideAndTheGameRunsOnDefaults) {
    dir.Write("data/prefs.sqlite3", std::string(8192, '\x7f'));
    const RunResult run = RunSurvival();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(ReadAll(dir.Path() / "run.log").find("is not a usable database; moved it to"),
              std::string::npos);
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        movedAside |= entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-");
    }
    EXPECT_TRUE(movedAside);
    EXPECT_EQ(StoredLaunchCount(), 2);
}

// Whole runs of the game on its own content, played by input scripts as a player would.
class MenuRunTest : public ::testing::Test {
protected:
    RunResult Play(const std::string& more, const std::string& script) {
        dir.Write("input.txt", script);
        return RunGame("--headless --seed 1 --data-dir " + (dir.Path() / "data").string() +
                           " --log " + log.string() + " --input " +
                           (dir.Path() / "input.txt").string() + " " + more,
                       dir);
    }

    int Count(std::string_view line) {
        std::istringstream lines(ReadAll(log));
        int count = 0;
        for (std::string entry; std::getline(lines, entry);) {
            count += entry == line ? 1 : 0;
        }
        return count;
    }

    // Content errors and script steps that found their control missing or hidden.
    std::vector<std::string> Complaints() {
        std::istringstream lines(ReadAll(log));
        std::vector<std::string> found;
        for (std::string entry; std::getline(lines, entry);) {
            if (entry.starts_with("Content error") || entry.starts_with("input script")) {
                found.push_back(entry);
            }
        }
        return found;
    }

    testing_support::TempDir dir;
    std::filesystem::path log = dir.Path() / "run.log";
};

TEST_F(MenuRunTest, NoArgumentsOpenTheMainMenu) {
    const RunResult run = Play("--frames 5", "");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(ReadAll(log).starts_with("Scene \"Menu\" loaded\n")) << ReadAll(log);
}

TEST_F(MenuRunTest, MenuToTheLevelListBackAndIntoSurvivalByButtonsAndKeys) {
    // The mouse opens the level list and comes back; the keyboard starts the match.
    const RunResult run = Play("--seconds 4", "10 click Canvas/PanelMain/ButtonLevels\n"
                                              "40 click Canvas/PanelLevels/ButtonBack\n"
                                              "60 key-down Down\n"
                                              "61 key-up Down\n"
                                              "70 key-down Return\n"
                                              "72 key-up Return\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    EXPECT_EQ(Count("Scene \"Menu\" loaded"), 1);
    EXPECT_EQ(Count("Scene \"Survival\" loaded"), 1);
}

struct SideRun {
    std::string name;
    std::string button;
    std::string spawned;
};

class SideRunTest : public MenuRunTest, public ::testing::WithParamInterface<SideRun> {};

TEST_P(SideRunTest, SideSelectionStartsARunningMatchAndThePauseLeadsBack) {
    const RunResult run =
        Play("--scene SelectTeam --seconds 8", "30 click Canvas/" + GetParam().button +
                                                   "\n"
                                                   "300 click Canvas/Game/ButtonPause\n"
                                                   "330 click Canvas/GamePause/ButtonMenu\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    EXPECT_EQ(Count("Scene \"Survival\" loaded"), 1);
    EXPECT_GT(Count(GetParam().spawned), 0) << "the arena's spawner is running";
    EXPECT_EQ(Count("Scene \"SelectTeam\" loaded"), 2) << "the pause panel's way back";
}

INSTANTIATE_TEST_SUITE_P(Sides, SideRunTest,
                         ::testing::Values(SideRun{"Red", "ButtonRed", "Game/EnemyBlue"},
                                           SideRun{"Blue", "ButtonBlue", "Game/EnemyRed"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(MenuRunTest, ThePausePanelsLevelsButtonOpensTheMenusLevelList) {
    const RunResult run =
        Play("--scene Survival --seconds 3", "60 click Canvas/Game/ButtonPause\n"
                                             "90 click Canvas/GamePause/ButtonLevels\n"
                                             "120 click Canvas/PanelLevels/ButtonBack\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    EXPECT_EQ(Count("Scene \"Menu\" loaded"), 1);
}

} // namespace
