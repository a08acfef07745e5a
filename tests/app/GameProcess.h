#pragma once

#include "support/TestWorld.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace app_tests {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs a shell command line, capturing its standard error and output in `dir`.
RunResult RunProgram(const std::string& commandLine, const testing_support::TempDir& dir);
// Runs the game executable of the build with `args`.
RunResult RunGame(const std::string& args, const testing_support::TempDir& dir);
std::string ReadAll(const std::filesystem::path& file);

// The game executable running on its own, until it ends or is killed.
class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& args);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    // Kills it at once, as a crash or a pulled battery would, and waits for it to go.
    void KillNow();

private:
    pid_t pid_ = -1;
};

} // namespace app_tests
