/*
 * Turns the program's arguments into a CommandLine and holds the texts for --help and --version.
 * ParseCommandLine checks and stores each value as it meets it, through a table of handlers, and
 * leaves the rules that span several options until the whole list is read, so that --dt may follow
 * --seconds. Whatever breaks a rule throws std::invalid_argument, which main prints with the usage
 * text. FramesFor serves both the limit check and FrameCount, so the two agree.
 */
#include "app/CommandLine.h"

#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"

#include <algorithm>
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
    // The whole text has to be used up: for "12ab" from_chars reads 12 and stops short of the end,
    // so it is refused. Empty text, a value out of range for T and -1 for an unsigned T come back
    // as an error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " expects a number, not \"" + text + "\"");
    }
    return value;
}

constexpr int kMaxWindowSide = 16384;

// Only checks; the text itself is stored. RunWindowed splits it at the first x again and uses
// std::stoi, which relies on both parts having passed here. "1280x720x2" fails because "720x2" is
// no number.
void CheckSize(const std::string& text) {
    const auto x = text.find('x');
    const auto inRange = [](int side) { return side > 0 && side <= kMaxWindowSide; };
    if (x == std::string::npos || !inRange(ParseNumber<int>("--size", text.substr(0, x))) ||
        !inRange(ParseNumber<int>("--size", text.substr(x + 1)))) {
        throw std::invalid_argument("--size expects WIDTHxHEIGHT, each 1 to " +
                                    std::to_string(kMaxWindowSide) + ", e.g. 1280x720");
    }
}

// Frames for a run of `seconds` at `dt`, in double so that no count overflows on the way. A
// float step such as 0.02 is a little short, so a thousandth of a frame is let go.
double FramesFor(double seconds, float dt) {
    // As a float, 0.02 is about 0.01999999955, so one second comes to about 50.000001 frames and
    // ceil alone would give 51. Taking off 0.001 first gives about 49.999, which rounds up to 50.
    return std::ceil(seconds / dt - 1e-3);
}

// Needs the final dt, so it runs after the last argument. The comparison stays in double, so a
// huge --seconds is refused before FrameCount casts it to long.
void CheckRunLength(const CommandLine& line) {
    if (line.frames && line.seconds) {
        throw std::invalid_argument("give --frames or --seconds, not both");
    }
    if (line.seconds && FramesFor(*line.seconds, line.dt) > static_cast<double>(kMaxFrames)) {
        throw std::invalid_argument("--seconds at this --dt is more than " +
                                    std::to_string(kMaxFrames) + " frames");
    }
}

// Asked for in a run that draws nothing, a screenshot would silently never be written.
void CheckScreenshot(const CommandLine& line) {
    if (line.screenshot && line.headless) {
        throw std::invalid_argument("--screenshot needs a window: a --headless run draws nothing");
    }
}

} // namespace

// Two seconds at the default step give 120 frames. Empty when neither --frames nor --seconds was
// given, which sets no limit.
std::optional<long> CommandLine::FrameCount() const {
    if (seconds) {
        return static_cast<long>(std::max(FramesFor(*seconds, dt), 0.0));
    }
    return frames;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    using WithValue = std::function<void(const std::string&)>;
    const std::map<std::string, WithValue> valued = {
        {"--scene",
         [&](const std::string& v) {
             if (!engine::IsSceneName(v)) {
                 throw std::invalid_argument("--scene expects a scene name such as Survival, "
                                             "not \"" +
                                             v + "\"");
             }
             line.scene = v;
         }},
        {"--frames",
         [&](const std::string& v) {
             line.frames = ParseNumber<long>("--frames", v);
             if (*line.frames < 0 || *line.frames > kMaxFrames) {
                 throw std::invalid_argument("--frames must be from 0 to " +
                                             std::to_string(kMaxFrames));
             }
         }},
        {"--seconds",
         [&](const std::string& v) {
             line.seconds = ParseNumber<double>("--seconds", v);
             // from_chars also accepts "nan" and "inf". Not-a-number fails the >= comparison and
             // infinity fails isfinite, so both are refused here.
             if (!(*line.seconds >= 0.0 && std::isfinite(*line.seconds))) {
                 throw std::invalid_argument("--seconds must be a finite number, not negative");
             }
         }},
        {"--dt",
         [&](const std::string& v) {
             line.dt = ParseNumber<float>("--dt", v);
             // Written as a negated range because not-a-number fails both comparisons: tests for
             // too small or too large would let it through.
             if (!(line.dt >= engine::kMinTimeStep && line.dt <= engine::kMaxTimeStep)) {
                 throw std::invalid_argument("--dt must be from 0.0001 to 1 second");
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
            // The next argument is the value whatever it looks like, so a file name may start with
            // a dash. Only an option at the very end lacks one.
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            // Moves i onto the value, so the loop goes on after it. When an option is given twice,
            // the later value stays.
            option->second(args[++i]);
        } else {
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        }
    }
    CheckRunLength(line);
    CheckScreenshot(line);
    return line;
}

std::string VersionText() {
    // The literals on either side join at compile time, so RIOTYARD_VERSION has to be a string
    // literal.
    return "riotyard " RIOTYARD_VERSION "\n";
}

std::string UsageText() {
    // The defaults and exit statuses are written out by hand: a change to CommandLine::dt,
    // kFirstScene, DefaultDataDir or the kExit constants has to be made here as well.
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
           "Exit status: 0 normal end; 1 the screenshot could not be written; 2 usage error;\n"
           "3 content error (the game plays on past one where it can, then ends with 3);\n"
           "4 no display (no window could be opened).\n";
}

} // namespace app
