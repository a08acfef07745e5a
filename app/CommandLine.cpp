#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace app {

namespace {

template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " expects a number, not \"" + text + "\"");
    }
    return value;
}

void CheckSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos || ParseNumber<int>("--size", text.substr(0, x)) <= 0 ||
        ParseNumber<int>("--size", text.substr(x + 1)) <= 0) {
        throw std::invalid_argument("--size expects WIDTHxHEIGHT, e.g. 1280x720");
    }
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    using WithValue = std::function<void(const std::string&)>;
    const std::map<std::string, WithValue> valued = {
        {"--scene", [&](const std::string& v) { line.scene = v; }},
        {"--frames",
         [&](const std::string& v) {
             line.frames = ParseNumber<long>("--frames", v);
             if (*line.frames < 0) {
                 throw std::invalid_argument("--frames must not be negative");
             }
         }},
        {"--seconds",
         [&](const std::string& v) {
             line.seconds = ParseNumber<double>("--seconds", v);
             if (!(*line.seconds >= 0.0)) {
                 throw std::invalid_argument("--seconds must not be negative");
             }
         }},
        {"--dt",
         [&](const std::string& v) {
             line.dt = ParseNumber<float>("--dt", v);
             if (!(line.dt > 0.0f && line.dt <= 1.0f)) {
                 throw std::invalid_argument("--dt must be above 0 and at most 1 second");
             }
         }},
        {"--seed",
         [&](const std::string& v) { line.seed = ParseNumber<std::uint32_t>("--seed", v); }},
        {"--input", [&](const std::string& v) { line.inputScript = v; }},
        {"--data-dir", [&](const std::string& v) { line.dataDir = v; }},
        {"--log", [&](const std::string& v) { line.logFile = v; }},
        {"--assets", [&](const std::string& v) { line.assetsDir = v; }},
        {"--deployment", [&](const std::string& v) { line.deployment = v; }},
        {"--size",
         [&](const std::string& v) {
             CheckSize(v);
             line.size = v;
         }},
        {"--screenshot", [&](const std::string& v) { line.screenshot = v; }},
        {"--record", [&](const std::string& v) { line.record = v; }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--fullscreen") {
            line.fullscreen = true;
        } else if (arg == "--editor") {
            line.editor = true;
        } else if (const auto option = valued.find(arg); option != valued.end()) {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            option->second(args[++i]);
        } else {
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        }
    }
    if (line.frames && line.seconds) {
        throw std::invalid_argument("give --frames or --seconds, not both");
    }
    return line;
}

std::string VersionText() {
    return "riotyard " RIOTYARD_VERSION "\n";
}

std::string UsageText() {
    return "usage: riotyard [--scene NAME] [--headless] [--frames N | --seconds S] [--dt SECONDS]\n"
           "                [--seed N] [--input FILE] [--data-dir DIR] [--log FILE] [--assets "
           "DIR]\n"
           "                [--deployment FILE] [--size WxH] [--fullscreen] [--screenshot FILE]\n"
           "                [--record FILE] [--editor] [--version]\n"
           "\n"
           "  --scene NAME       start in this scene (default: the main menu, \"Menu\")\n"
           "  --headless         no window, no sound, fixed time step; for tests and tools\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time (at --dt per frame)\n"
           "  --dt SECONDS       the fixed headless time step (default 1/60)\n"
           "  --seed N           seed the shared random source, for repeatable runs\n"
           "  --input FILE       feed a script of input events (see docs/input-script.md)\n"
           "  --data-dir DIR     where the settings store lives (default $XDG_DATA_HOME/riotyard)\n"
           "  --log FILE         write every log line to FILE\n"
           "  --assets DIR       read content from DIR\n"
           "  --deployment FILE  deployment settings instead of assets/deployment.json\n"
           "  --size WxH         window size (default 1280x720)\n"
           "  --fullscreen       start in full screen (F11 toggles)\n"
           "  --screenshot FILE  write a PNG of the last frame\n"
           "  --record FILE      write the run's input as an input script that replays it\n"
           "  --editor           enable the development tools\n"
           "  --version          print the version and stop\n"
           "\n"
           "Exit status: 0 normal end, 2 usage error, 3 content error.\n";
}

} // namespace app
