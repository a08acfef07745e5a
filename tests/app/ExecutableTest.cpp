/*
 * Starts the built game as a separate process and judges it from outside: by its exit status, its
 * output, its log file and the settings database it leaves behind. The fixtures give each test a
 * temporary folder for data, logs and input scripts, so runs share progress only where a test
 * repeats them on the same data folder. The first tests use tiny scenes written on the spot, while
 * the later ones play the game's own content through input scripts. The last two cover an
 * installed copy and the replay of a recording.
 */
#include "GameProcess.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

using app_tests::ReadAll;
using app_tests::RunGame;
using app_tests::RunProgram;
using app_tests::RunResult;

// Runs the game on a minimal assets folder built for each test, so start-up and error handling are
// checked without depending on the real scenes.
class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("assets/Scenes/Small.json", R"({"objects": [{"name": "Floor"}]})");
        // The deployment settings are part of a content folder.
        dir.Write("assets/deployment.json",
                  ReadAll(testing_support::GameAssetsDir() / "deployment.json"));
    }

    // The test's own options go last, after the folders, so they can add to the command line
    // freely. Data stays inside the temporary folder and never touches a player's settings.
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
    // The whole log is compared, so one extra line, such as a content error, fails the test.
    EXPECT_EQ(ReadAll(log), "Scene \"Small\" loaded\n");
}

// The statuses told apart here are 0 for a normal end, 2 for a wrong command line or input script,
// 3 for a content error and 4 for a missing display.
TEST_F(ExecutableTest, ExitStatusTellsUsageAndContentErrorsApart) {
    EXPECT_EQ(RunGame("--help", dir).status, 0);
    const RunResult version = RunGame("--version", dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "riotyard 1.6\n");
    const RunResult usage = RunGame("--frames", dir);
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.output.find("--frames needs a value"), std::string::npos);

    const RunResult missing = RunGame(Headless("--scene Nowhere --frames 1"), dir);
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.output.find("Content error: no scene \"Nowhere\""), std::string::npos);

    // A broken object is left out and the run plays to its end, but does not end normally.
    dir.Write("assets/Scenes/Flawed.json",
              R"({"objects": [{"name": "Floor"}, {"name": 5}, {"name": "Wall"}]})");
    const std::string flawedLog = (dir.Path() / "flawed.log").string();
    const RunResult flawed =
        RunGame(Headless("--scene Flawed --frames 30 --log " + flawedLog), dir);
    EXPECT_EQ(flawed.status, 3) << flawed.output;
    EXPECT_NE(ReadAll(flawedLog).find("Scene \"Flawed\" loaded"), std::string::npos)
        << ReadAll(flawedLog);

    // The text is valid JSON, so it is the value that gets refused, and that counts as a content
    // error instead of a usage error.
    dir.Write("deployment.json", R"({"store": "Steam"})");
    const RunResult deployment = RunGame(Headless("--scene Small --frames 1 --deployment " +
                                                  (dir.Path() / "deployment.json").string()),
                                         dir);
    EXPECT_EQ(deployment.status, 3);
    EXPECT_NE(deployment.output.find("deployment store must be \"GooglePlay\" or \"Amazon\""),
              std::string::npos);

    // Without --headless the game needs a window. The display variables are removed for this one
    // process only, which gives the same result on a desktop and on a build server.
    const RunResult noDisplay = RunProgram(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " RIOTYARD_EXECUTABLE " --assets " +
            (dir.Path() / "assets").string() + " --data-dir " + (dir.Path() / "data").string() +
            " --scene Small --frames 1",
        dir);
    EXPECT_EQ(noDisplay.status, 4) << noDisplay.output;
    EXPECT_NE(noDisplay.output.find("no display to open a window on"), std::string::npos)
        << noDisplay.output;

    // The bad event belongs to frame 20 while the run lasts one frame, so the error shows that the
    // script is checked as a whole before play. Line numbers in the message count from 1.
    dir.Write("bad-input.txt", "10 key-down Z\n20 wiggle\n");
    const RunResult script = RunGame(
        Headless("--scene Small --frames 1 --input " + (dir.Path() / "bad-input.txt").string()),
        dir);
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.output.find("line 2: unknown event \"wiggle\""), std::string::npos)
        << script.output;
}

// What the command line names must be what it says: a file, a folder, a scene by name, a run
// that ends. Each mistake is a usage error naming what is wrong, never a crash or a silent end.
TEST_F(ExecutableTest, WrongArgumentsAreUsageErrorsThatSayWhy) {
    const std::string folder = dir.Path().string();
    const std::string file = dir.Write("plain.txt", "x").string();
    // The options follow an earlier --scene Small, so the scene case passes --scene twice and its
    // bad value must still be refused.
    const std::pair<std::string, std::string> cases[] = {
        {"--input " + folder, folder + " is a folder, not a file"},
        {"--deployment " + folder, folder + " is a folder, not a file"},
        {"--input " + folder + "/none.txt", "cannot read " + folder + "/none.txt (No such file"},
        {"--scene ../Resources/Game/Stickman", "--scene expects a scene name"},
        {"--seconds inf", "--seconds must be a finite number"},
        {"--seconds 1e300", "more than 2147483647 frames"},
        {"--dt 1e-45 --seconds 1", "--dt must be from 0.0001 to 1 second"},
    };
    for (const auto& [args, expected] : cases) {
        const RunResult run = RunGame(Headless("--scene Small " + args), dir);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find(expected), std::string::npos) << args << "\n" << run.output;
    }
    const std::filesystem::path locked = dir.Path() / "locked";
    std::filesystem::create_directories(locked);
    // With no permission bits the folder exists but cannot be opened, which sets this case apart
    // from a path that is absent or is a plain file.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const std::pair<std::string, std::string> assets[] = {
        {folder + "/nowhere", "(No such file or directory)"},
        {file, "(Not a directory)"},
        {locked.string(), "(Permission denied)"},
    };
    // Permissions bind only an unprivileged run.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::others_exec);
    // Root ignores permission bits and would read the locked folder anyway. In that case the game
    // runs as user 65534 without extra groups, and the execute bit given to others above lets that
    // user pass through the temporary folder.
    const std::string user =
        geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    for (const auto& [path, reason] : assets) {
        // Headless is not used here because it already names an assets folder.
        const RunResult run =
            RunProgram(user + RIOTYARD_EXECUTABLE " --headless --frames 1 --data-dir " + folder +
                           "/data --assets " + path,
                       dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("--assets: cannot read the assets folder " + path + " " + reason),
                  std::string::npos)
            << run.output;
    }
    // Gives the owner access again, so the folder can be opened and removed afterwards.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    // Found by itself rather than named, a missing folder is a broken installation.
    const RunResult located = app_tests::RunProgram(
        "RY_ASSETS_DIR=" + folder + "/gone " + RIOTYARD_EXECUTABLE + " --headless --frames 1", dir);
    // The same missing folder is status 2 when named with --assets and status 3 when the game was
    // led to it by its environment.
    EXPECT_EQ(located.status, 3);
    EXPECT_NE(located.output.find("cannot read the assets folder " + folder + "/gone"),
              std::string::npos)
        << located.output;
    // The help text has to list the exit statuses, here the one for a missing display.
    EXPECT_NE(RunGame("--help", dir).output.find("4 no display"), std::string::npos);
}

// At 60 frames a second the frame limit would be about 19 days of play, so a run that comes back
// at all was ended by the quit event at frame 5. The status shows that such an end counts as
// normal.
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
    // No assets folder is named, so the game finds its own content. The data folder is the same on
    // each call, which lets one test make several runs on one store.
    RunResult RunSurvival() {
        return RunGame("--headless --scene Survival --frames 3 --seed 1 --data-dir " +
                           data.string() + " --log " + (dir.Path() / "run.log").string(),
                       dir);
    }

    // Opens the store after the game process has ended. The fallback of -1 tells a key that was
    // never written from a real count.
    int StoredLaunchCount() {
        engine::Log log;
        return engine::SettingsStore(data / "prefs.sqlite3", log).GetInt("APP_LAUNCH_COUNT", -1);
    }

    testing_support::TempDir dir;
    // Initialised from dir, so it must stay declared after it: members are set up in declaration
    // order.
    std::filesystem::path data = dir.Path() / "data";
};

TEST_F(StoredProgressRunTest, ProgressPersistsAcrossRuns) {
    // A failed run would make the count below meaningless, so the test stops here instead of going
    // on.
    ASSERT_EQ(RunSurvival().status, 0);
    ASSERT_EQ(RunSurvival().status, 0);
    EXPECT_EQ(StoredLaunchCount(), 3) << "the count starts at 1 and each start adds one";
}

TEST_F(StoredProgressRunTest, ADamagedStoreIsMovedAsideAndTheGameRunsOnDefaults) {
    // 8192 bytes of the same value carry no SQLite header, so the file cannot be opened as a
    // database.
    dir.Write("data/prefs.sqlite3", std::string(8192, '\x7f'));
    const RunResult run = RunSurvival();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(ReadAll(dir.Path() / "run.log").find("is not a usable database; moved it to"),
              std::string::npos);
    // The damaged file must be kept beside the new store under a changed name. The rest of that
    // name varies, so the folder is searched by prefix.
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        movedAside |= entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-");
    }
    EXPECT_TRUE(movedAside);
    // A fresh store starts from the default of 1 and this run adds one. Any other number would
    // mean that the damaged store was still in use or that nothing was saved.
    EXPECT_EQ(StoredLaunchCount(), 2);
}

// The privacy start dialog before the team selection, played through an input script on the
// consent scene that stands in for the menus.
class ConsentRunTest : public ::testing::Test {
protected:
    // The log is deleted before each run so that a second run is judged only on its own lines. The
    // data folder is kept, because the second run must find the consent given in the first.
    RunResult Play(const std::string& script) {
        dir.Write("input.txt", script);
        std::filesystem::remove(log);
        return RunGame("--headless --scene ConsentTest --frames 40 --seed 1 --data-dir " +
                           data.string() + " --log " + log.string() + " --input " +
                           (dir.Path() / "input.txt").string(),
                       dir);
    }

    int Stored(std::string_view key) {
        engine::Log quiet;
        return engine::SettingsStore(data / "prefs.sqlite3", quiet).GetInt(key, -1);
    }

    // Builds the complaint the game logs for a click on a hidden control. The number is the line
    // within the script, not the frame at which the step runs.
    std::string Hidden(int line, std::string_view path) {
        return "input script line " + std::to_string(line) + ": click " + std::string(path) +
               " is hidden";
    }

    testing_support::TempDir dir;
    std::filesystem::path data = dir.Path() / "data";
    std::filesystem::path log = dir.Path() / "run.log";
};

TEST_F(ConsentRunTest, FirstStartAsksForConsentBeforeTheTeamSelectionAndNeverAgain) {
    const std::string swat = "Canvas/SelectTeam/ButtonSwat";
    const std::string accept = "PrivacyCanvas/StartPolicy/Card/ButtonAccept";
    // The dialog comes up 0.2 s (12 frames) in; its accept button is inert until agreed.
    const RunResult first =
        Play("5 click " + swat + "\n" + "20 click " + swat + "\n" + "22 click " + accept + "\n" +
             "24 toggle PrivacyCanvas/StartPolicy/Card/AgreeToggle on\n" + "26 click " + accept +
             "\n" + "30 click " + swat + "\n");
    ASSERT_EQ(first.status, 0) << first.output;
    std::string lines = ReadAll(log);
    // The first click, at frame 5, comes before the dialog and reaches the side button. The
    // second, at frame 20, finds it covered, which counts as hidden. The last, at frame 30, finds
    // it free again, so the accept at frame 26 closed the dialog.
    EXPECT_EQ(lines.find(Hidden(1, swat)), std::string::npos);
    EXPECT_NE(lines.find(Hidden(2, swat)), std::string::npos) << lines;
    EXPECT_EQ(lines.find(Hidden(6, swat)), std::string::npos);
    // The answer must reach the store and not just close the dialog, since the second run depends
    // on it.
    EXPECT_EQ(Stored("AGREED_START_POLICY"), 1);

    // On the same data folder the dialog must stay away: the accept button is hidden at frame 20,
    // well after the dialog's usual time, and the side button can be clicked without any consent
    // step.
    const RunResult second = Play("20 click " + accept + "\n" + "22 click " + swat + "\n");
    ASSERT_EQ(second.status, 0) << second.output;
    lines = ReadAll(log);
    EXPECT_NE(lines.find(Hidden(1, accept)), std::string::npos) << lines;
    EXPECT_EQ(lines.find(Hidden(2, swat)), std::string::npos);
}

// Takes the game's real deployment settings and spoils a single address, so no other setting can
// be the cause of the failure. The ftp scheme has neither of the two accepted beginnings.
TEST_F(ConsentRunTest, BrokenDeploymentSettingIsOneContentErrorNamingTheKey) {
    nlohmann::json deployment =
        nlohmann::json::parse(ReadAll(testing_support::GameAssetsDir() / "deployment.json"));
    deployment["privacyPages"]["vungle"] = "ftp://example.org";
    dir.Write("deployment.json", deployment.dump());
    const RunResult run =
        RunGame("--headless --scene ConsentTest --frames 1 --data-dir " + data.string() +
                    " --deployment " + (dir.Path() / "deployment.json").string(),
                dir);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("deployment setting \"privacyPages.vungle\" must begin with "
                              "https:// or http://"),
              std::string::npos)
        << run.output;
}

// Whole runs of the game on its own content, played by input scripts as a player would.
class MenuRunTest : public ::testing::Test {
protected:
    // Writes the script, then runs with a fixed seed so that random choices repeat from run to
    // run. Options in more come last and choose the scene and length.
    RunResult Play(const std::string& more, const std::string& script) {
        dir.Write("input.txt", script);
        return RunGame("--headless --seed 1 --data-dir " + (dir.Path() / "data").string() +
                           " --log " + log.string() + " --input " +
                           (dir.Path() / "input.txt").string() + " " + more,
                       dir);
    }

    // Counts lines that equal the given text as a whole; a longer line that merely contains it
    // does not count.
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

// Without --scene the first line of the log must already be the menu's, so nothing may be loaded
// or reported ahead of it. The empty script sends no input.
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
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list. The same pattern is used in the tests below.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    // The level list is a panel of the menu scene, so going there and back must not load the scene
    // again.
    EXPECT_EQ(Count("Scene \"Menu\" loaded"), 1);
    EXPECT_EQ(Count("Scene \"Survival\" loaded"), 1);
}

// One case of the side test: its name in the test report, the button to click and the log line
// that the arena's spawner must produce.
struct SideRun {
    std::string name;
    std::string button;
    std::string spawned;
};

class SideRunTest : public MenuRunTest, public ::testing::WithParamInterface<SideRun> {};

// The frames leave room for each step: the dialog is up from frame 12, the side is chosen at 30,
// and the match has until frame 300 to load and spawn before the pause. Eight seconds are 480
// frames, which leaves 150 after the last click for the way back.
TEST_P(SideRunTest, SideSelectionStartsARunningMatchAndThePauseLeadsBack) {
    // A first start: the privacy dialog comes up 0.2 s in and is accepted before the side.
    const RunResult run = Play("--scene SelectTeam --seconds 8",
                               "16 toggle PrivacyCanvas/StartPolicy/Card/AgreeToggle on\n"
                               "20 click PrivacyCanvas/StartPolicy/Card/ButtonAccept\n"
                               "30 click Canvas/" +
                                   GetParam().button +
                                   "\n"
                                   "300 click Canvas/Game/ButtonPause\n"
                                   "330 click Canvas/GamePause/ButtonMenu\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    EXPECT_EQ(Count("Scene \"Survival\" loaded"), 1);
    EXPECT_GT(Count(GetParam().spawned), 0) << "the arena's spawner is running";
    // One load is the scene the run starts with, the other the return from the pause panel.
    EXPECT_EQ(Count("Scene \"SelectTeam\" loaded"), 2) << "the pause panel's way back";
}

// Each side is paired with the enemies of the other colour, so a button that chose the wrong side
// would fail on the spawned name. The lambda makes the cases appear as Red and Blue in place of
// numbers.
INSTANTIATE_TEST_SUITE_P(Sides, SideRunTest,
                         ::testing::Values(SideRun{"Red", "ButtonRed", "Game/EnemyBlue"},
                                           SideRun{"Blue", "ButtonBlue", "Game/EnemyRed"}),
                         [](const auto& test) { return test.param.name; });

class SpecialRunTest : public MenuRunTest, public ::testing::WithParamInterface<std::string> {};

// Each special button starts the match as the special character: both sides come for it, and
// its robot button throws a ball that bursts on the first thing in its way.
TEST_P(SpecialRunTest, SpecialButtonsStartTheSpecialCharacter) {
    // A first start: the privacy dialog is accepted before the side is chosen.
    const RunResult run = Play("--scene SelectTeam --seconds 8",
                               "16 toggle PrivacyCanvas/StartPolicy/Card/AgreeToggle on\n"
                               "20 click PrivacyCanvas/StartPolicy/Card/ButtonAccept\n"
                               "30 click Canvas/" +
                                   GetParam() +
                                   "\n"
                                   "300 click Canvas/Game/ButtonShootRobot/Visuals\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    // Both sides shooting at it, it may well die and see the arena restart within the run.
    EXPECT_GE(Count("Scene \"Survival\" loaded"), 1);
    // Both enemy colours have to appear, unlike in the side test, where each case looks for the
    // opposing colour alone.
    EXPECT_GT(Count("Game/EnemyBlue"), 0);
    EXPECT_GT(Count("Game/EnemyRed"), 0);
    EXPECT_GE(Count("Game/ExplosionLavaBall"), 1) << "the energy ball burst";
}

// The first six characters, "Button", are cut from the parameter, so the cases are reported as
// Zombie, Robot and Superhero.
INSTANTIATE_TEST_SUITE_P(Looks, SpecialRunTest,
                         ::testing::Values("ButtonZombie", "ButtonRobot", "ButtonSuperhero"),
                         [](const auto& test) { return test.param.substr(6); });

// The last click is the real check. The back button belongs to the level list, so if the menu
// opened on its main panel the button would be hidden and the click would show up among the
// complaints.
TEST_F(MenuRunTest, ThePausePanelsLevelsButtonOpensTheMenusLevelList) {
    const RunResult run =
        Play("--scene Survival --seconds 3", "60 click Canvas/Game/ButtonPause\n"
                                             "90 click Canvas/GamePause/ButtonLevels\n"
                                             "120 click Canvas/PanelLevels/ButtonBack\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    EXPECT_EQ(Count("Scene \"Menu\" loaded"), 1);
}

TEST_F(MenuRunTest, TheSettingsPanelsChoicesAreKeptForTheNextRun) {
    engine::Log quiet;
    // Opens the store anew for each reading, so each check sees what is on disk, and no connection
    // is held open while the game runs.
    const auto store = [this, &quiet] {
        return engine::SettingsStore(dir.Path() / "data" / "prefs.sqlite3", quiet);
    };
    // The keyboard's first arrow lands on the master volume's step down; the mouse does the rest.
    const std::string open = "10 click Canvas/PanelMain/ButtonSettings\n";
    const RunResult first =
        Play("--scene Menu --frames 60",
             open + "20 key-down Down\n21 key-up Down\n30 key-down Return\n32 key-up Return\n"
                    "40 toggle Canvas/SettingsPanel/Box/PauseInBackground/Toggle off\n");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    // One step of 0.1 down from full volume. The tolerance covers the rounding of the stored
    // float.
    EXPECT_NEAR(store().GetFloat("SETTINGS_MASTER_VOLUME", -1.0f), 0.9f, 1e-5f);
    // Switching the toggle off stores 0; the fallback of -1 would mean that nothing was written.
    EXPECT_EQ(store().GetInt("SETTINGS_PAUSE_ON_FOCUS_LOSS", -1), 0);

    // Uses the same data folder, so it starts from the first run's choices. Only the volume is
    // touched this time, and the focus setting must come through unchanged.
    const RunResult second =
        Play("--scene Menu --frames 40",
             open + "20 click Canvas/SettingsPanel/Box/VolumeMaster/ButtonDown\n");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NEAR(store().GetFloat("SETTINGS_MASTER_VOLUME", -1.0f), 0.8f, 1e-5f)
        << "a step down from the stored 0.9";
    EXPECT_EQ(store().GetInt("SETTINGS_PAUSE_ON_FOCUS_LOSS", -1), 0);
}

// What `cmake --install` puts under a prefix is a game that runs from there: it finds its content
// in share/riotyard with no arguments, and the desktop entry, icons and metainfo are in place.
TEST(InstallTest, TheInstalledGameRunsFromItsPrefix) {
    testing_support::TempDir dir;
    const std::filesystem::path prefix = dir.Path() / "prefix";
    // Installs from the build folder into a temporary prefix, so the system stays untouched. The
    // build has to be complete before this test runs.
    const RunResult install = RunProgram(
        std::string(CMAKE_COMMAND) + " --install " BUILD_DIR " --prefix " + prefix.string(), dir);
    // The remaining checks all look inside the prefix, so there is no point in going on without
    // it.
    ASSERT_EQ(install.status, 0) << install.output;
    for (const char* installed : {"bin/riotyard", "share/riotyard/assets/Scenes/Survival.json",
                                  "share/applications/org.riotyard.RiotYard.desktop",
                                  "share/metainfo/org.riotyard.RiotYard.metainfo.xml",
                                  "share/icons/hicolor/256x256/apps/org.riotyard.RiotYard.png",
                                  "share/icons/hicolor/scalable/apps/org.riotyard.RiotYard.svg"}) {
        EXPECT_TRUE(std::filesystem::exists(prefix / installed)) << installed;
    }
    // Needs the appstreamcli tool on the machine; --no-net keeps the check independent of a
    // network connection.
    const RunResult metainfo =
        RunProgram("appstreamcli validate --no-net " +
                       (prefix / "share/metainfo/org.riotyard.RiotYard.metainfo.xml").string(),
                   dir);
    EXPECT_EQ(metainfo.status, 0) << metainfo.output;

    const std::filesystem::path log = dir.Path() / "run.log";
    // The variable is removed because it could lead the game to another assets folder, and the run
    // would then pass even if the installed content could not be found.
    const RunResult run = RunProgram("env -u RY_ASSETS_DIR " + (prefix / "bin/riotyard").string() +
                                         " --headless --frames 30 --seed 1 --data-dir " +
                                         (dir.Path() / "data").string() + " --log " + log.string(),
                                     dir);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string lines = ReadAll(log);
    // Any scene will do here: what matters is that the installed content was found and loaded
    // without an error.
    EXPECT_NE(lines.find("\" loaded"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Content error"), std::string::npos) << lines;
}

// A run's recording replays it exactly: the same log, line for line, and the same stored progress.
TEST(RecordingTest, ARecordedRunReplaysToTheSameLogAndProgress) {
    testing_support::TempDir dir;
    // Mixes keys, axes and touches, and changes the frame time halfway. A replay that lost the
    // change to 0.025 at frame 500 would drift away from the first run from there on.
    dir.Write("play.txt", "# walk, shoot, turn, pause and go on, at a coarser step later\n"
                          "30 axis Vertical 1\n"
                          "30 key-down Left Ctrl\n"
                          "400 axis Horizontal -0.6\n"
                          "500 frame-time 0.025\n"
                          "700 axis Horizontal 0\n"
                          "800 touch-down 3 0.25 0.5\n"
                          "805 touch-move 3 0.3125 0.5\n"
                          "810 touch-up 3\n"
                          "900 key-up Left Ctrl\n");
    // The name selects a separate data folder and log for each run, so the replay starts from an
    // empty store just as the first run did. Scene and seed are the same for both.
    const auto run = [&dir](const std::string& name, const std::string& input,
                            const std::string& more) {
        return RunGame("--headless --scene Survival --seed 7 --data-dir " +
                           (dir.Path() / name).string() + " --log " +
                           (dir.Path() / (name + ".log")).string() + " --input " +
                           (dir.Path() / input).string() + " " + more,
                       dir);
    };
    const std::string recording = (dir.Path() / "recorded.txt").string();
    const RunResult played = run("played", "play.txt", "--frames 1500 --record " + recording);
    ASSERT_EQ(played.status, 0) << played.output;
    const std::string script = ReadAll(recording);
    EXPECT_NE(script.find("30 key-down Left Ctrl\n"), std::string::npos) << script;
    EXPECT_NE(script.find("500 frame-time 0.025"), std::string::npos) << script;
    // The recording closes with a quit at the frame where the run stopped, which is why the replay
    // below is given no frame count of its own.
    EXPECT_NE(script.find("1500 quit\n"), std::string::npos) << script;

    const RunResult replayed = run("replayed", "recorded.txt", "");
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    const std::string log = ReadAll(dir.Path() / "played.log");
    // Two nearly empty logs would also be equal; more than ten lines show that the comparison has
    // something to compare.
    EXPECT_GT(std::count(log.begin(), log.end(), '\n'), 10) << log;
    EXPECT_EQ(ReadAll(dir.Path() / "replayed.log"), log);

    // Lists the stored pairs through the sqlite3 command-line tool. Sorting by key makes the two
    // listings comparable whatever order the rows were written in.
    const auto progress = [&dir](const std::string& name) {
        return RunProgram("sqlite3 " + (dir.Path() / name / "prefs.sqlite3").string() +
                              " 'SELECT key, value FROM prefs ORDER BY key'",
                          dir)
            .output;
    };
    const std::string stored = progress("played");
    // Makes sure the listing holds real progress, since two failed queries could give equal output
    // too.
    EXPECT_NE(stored.find("APP_LAUNCH_COUNT"), std::string::npos) << stored;
    EXPECT_EQ(progress("replayed"), stored);
}

} // namespace
