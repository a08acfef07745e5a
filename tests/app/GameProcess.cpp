/*
 * Runs programs for the tests in two ways. RunProgram goes through the shell, blocks until the
 * command ends and reads its captured output back from a file; RunGame puts the game executable in
 * front of its arguments and does the same. GameProcess forks and execs the game without a shell
 * and returns at once, so that a test can end it midway.
 */
#include "GameProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace app_tests {

RunResult RunProgram(const std::string& commandLine, const testing_support::TempDir& dir) {
    const std::string outputFile = (dir.Path() / "output.txt").string();
    const std::string command = commandLine + " >" + outputFile + " 2>&1";
    const int raw = std::system(command.c_str());
    RunResult result;
    // A shell ended by a signal has no exit status and counts as -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.output = ReadAll(outputFile);
    return result;
}

RunResult RunGame(const std::string& args, const testing_support::TempDir& dir) {
    return RunProgram(std::string(RIOTYARD_EXECUTABLE) + " " + args, dir);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

GameProcess::GameProcess(const std::vector<std::string>& args) {
    std::vector<std::string> line{RIOTYARD_EXECUTABLE};
    line.insert(line.end(), args.begin(), args.end());
    // These pointers lead into the strings of `line`, which must not change before the exec.
    std::vector<char*> argv;
    for (std::string& arg : line) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when the exec failed; _exit skips the exit handlers and buffers copied from
        // the parent.
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    KillNow();
}

void GameProcess::KillNow() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        // Keeps a second call, or the destructor, from signalling a pid that may belong to another
        // process by then.
        pid_ = -1;
    }
}

} // namespace app_tests
