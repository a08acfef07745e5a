#include "support/TestWorld.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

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

} // namespace
