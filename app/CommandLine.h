#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    std::optional<std::string> scene;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> logFile;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> deployment;
    std::optional<std::string> size;
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> record;
    bool editor = false;
    bool help = false;
    bool version = false;
};

// Throws std::invalid_argument with a message for the user on a usage error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();
// "riotyard" and the version of this build.
std::string VersionText();

} // namespace app
