// riotyard: the game's executable. See UsageText() for the command line.

#include "app/CommandLine.h"
#include "app/Modules.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/platform/WindowControl.h"
#include "engine/platform/sdl/WindowShell.h"
#include "game/GameModule.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitContent = 3;
constexpr const char* kFirstScene = "Menu";

// Tries $XDG_DATA_HOME, then the share folder under HOME, so HOME=/home/me gives
// /home/me/.local/share/riotyard. A variable that is set but empty counts as unset; with neither,
// the data goes under the current folder.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "riotyard";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "riotyard";
    }
    return std::filesystem::current_path() / "riotyard-data";
}

// A file the command line names; std::invalid_argument (a usage error) when it is none.
std::string ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Asked before opening, because on Linux a folder can be opened for reading and fails only at
    // the first read.
    if (std::filesystem::is_directory(status)) {
        throw std::invalid_argument(file.string() + " is a folder, not a file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in || !std::filesystem::is_regular_file(status)) {
        throw std::invalid_argument("cannot read " + file.string() + " (" +
                                    (error ? error.message() : std::strerror(errno)) + ")");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Why the assets folder cannot be read, if it cannot.
std::optional<std::string> AssetsProblem(const std::filesystem::path& folder) {
    // Opening the iterator is the whole test: it fails if the folder is missing, is no folder or
    // may not be listed. The error_code form reports that without throwing.
    std::error_code error;
    std::filesystem::directory_iterator probe(folder, error);
    if (!error) {
        return std::nullopt;
    }
    return "cannot read the assets folder " + folder.string() + " (" + error.message() + ")";
}

engine::EngineConfig MakeConfig(const app::CommandLine& line, const char* executable) {
    engine::EngineConfig config;
    config.assetsDir = line.assetsDir.value_or(engine::AssetFiles::Locate(executable));
    config.dataDir = line.dataDir.value_or(DefaultDataDir());
    // Without --seed each run draws its own. StartRecording reads the result back from the
    // engine's config, so a recording can name a drawn seed too.
    config.seed = line.seed.value_or(static_cast<std::uint32_t>(std::random_device{}()));
    config.headless = line.headless;
    config.editor = line.editor;
    config.logSinks.push_back(std::make_unique<engine::StderrSink>());
    if (line.logFile) {
        config.logSinks.push_back(std::make_unique<engine::FileSink>(*line.logFile));
    }
    return config;
}

// The deployment settings: --deployment FILE, else assets/deployment.json. False when broken.
bool ApplyDeployment(engine::Engine& engine, const app::CommandLine& line) {
    const std::string path =
        line.deployment ? line.deployment->string() : std::string("deployment.json");
    // A named file that cannot be read throws from ReadFile and ends as a usage error. When the
    // asset gives no text, "{}" stands in, which parses as an object without settings.
    const std::string text =
        line.deployment ? ReadFile(*line.deployment)
                        : engine.GetSubsystem<engine::AssetFiles>().ReadText(path).value_or("{}");
    const engine::JsonResult parsed = engine::ParseJson(text, path);
    if (!parsed.document) {
        engine.ReportContentError(parsed.error);
        return false;
    }
    try {
        game::ApplyDeployment(*parsed.document);
    } catch (const std::exception& error) {
        // Whatever is wrong with the settings is wrong with the content, not the command line.
        engine.ReportContentError(path + ": " + error.what());
        return false;
    }
    return true;
}

// What a run is fed and what keeps a record of it.
struct RunInput {
    // Null without --input, as recorder is without --record. Nothing here is owned: all three
    // belong to locals of Run, which outlast the run.
    const engine::InputScript* script = nullptr;
    const engine::ScriptVerbs& verbs;
    engine::InputRecorder* recorder = nullptr;
};

int RunHeadless(engine::Engine& engine, const app::CommandLine& line, const RunInput& input);
int RunWindowed(engine::Engine& engine, const app::CommandLine& line, const RunInput& input);

// Starts the recording of --record FILE, with how to replay it.
void StartRecording(std::optional<engine::InputRecorder>& recorder, engine::Engine& engine,
                    const app::CommandLine& line) {
    if (!line.record) {
        return;
    }
    // Built in place in Run's variable, since Input is given its address: it must not be replaced
    // or reset while the engine lives.
    recorder.emplace(*line.record);
    // With --record run.txt, no --scene and seed 7, the line ends in: --headless --seed 7 --scene
    // Menu --input run.txt.
    recorder->Comment("riotyard input recording; replay with: riotyard --headless --seed " +
                      std::to_string(engine.config().seed) + " --scene " +
                      line.scene.value_or(kFirstScene) + " --input " + line.record->string());
    engine.GetSubsystem<engine::Input>().SetRecorder(&*recorder);
}

// The order matters: the modules build on the services, the script verbs need the Input that the
// modules add, and the script is parsed against those verbs. Deployment settings and the recording
// are in place before the first scene loads. Problems come back as a status or leave as exceptions
// for main to turn into one.
int Run(const app::CommandLine& line, const char* executable) {
    engine::EngineConfig config = MakeConfig(line, executable);
    if (const auto problem = AssetsProblem(config.assetsDir)) {
        // A folder the user named is a usage error; a broken installation a content error.
        if (line.assetsDir) {
            throw std::invalid_argument("--assets: " + *problem);
        }
        std::cerr << "riotyard: " << *problem << "\n";
        return kExitContent;
    }
    // Made before the engine so that it outlives the input holding it.
    std::optional<engine::InputRecorder> recorder;
    engine::Engine engine(std::move(config));
    app::InstallServices(engine);
    app::InstallModules(engine);
    if (!ApplyDeployment(engine, line)) {
        return kExitContent;
    }
    // Bound to the engine by reference, so declared after it and destroyed before it.
    const engine::ScriptVerbs verbs = app::MakeScriptVerbs(engine);
    std::optional<engine::InputScript> script;
    if (line.inputScript) {
        try {
            script = engine::InputScript::Parse(ReadFile(*line.inputScript), verbs);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(line.inputScript->string() + ": " + error.what());
        }
    }
    StartRecording(recorder, engine, line);
    if (!engine.scenes().LoadSceneNow(line.scene.value_or(kFirstScene))) {
        return kExitContent;
    }
    const RunInput input{script ? &*script : nullptr, verbs, recorder ? &*recorder : nullptr};
    const int status =
        line.headless ? RunHeadless(engine, line, input) : RunWindowed(engine, line, input);
    // The game plays on past a broken template or clip, but a run that met one did not end
    // normally: whoever checks content with a headless run learns it from the status.
    return status == 0 && engine.ContentErrorCount() > 0 ? kExitContent : status;
}

int RunHeadless(engine::Engine& engine, const app::CommandLine& line, const RunInput& input) {
    engine::HeadlessOptions options;
    options.dt = line.dt;
    options.frames = line.FrameCount();
    options.script = input.script;
    options.verbs = &input.verbs;
    options.recorder = input.recorder;
    engine::RunHeadless(engine, options);
    return 0;
}

int RunWindowed(engine::Engine& engine, const app::CommandLine& line, const RunInput& input) {
    engine::WindowOptions options;
    // The player's stored choice, unless the command line asks for another.
    options.display = engine.GetSubsystem<engine::WindowControl>().Mode();
    if (line.size) {
        const auto x = line.size->find('x');
        // CheckSize has let only WIDTHxHEIGHT through, so x is found and std::stoi does not throw.
        // For 1280x720, x is 4 and the parts are "1280" and "720".
        options.display.size = {std::stoi(line.size->substr(0, x)),
                                std::stoi(line.size->substr(x + 1))};
        // Asking for a size means a window, even if the stored choice is full screen;
        // --fullscreen, applied next, still wins.
        options.display.fullscreen = false;
    }
    options.display.fullscreen = options.display.fullscreen || line.fullscreen;
    options.screenshot = line.screenshot.value_or(std::filesystem::path());
    if (line.frames) {
        // Needs kMaxFrames, the parser's limit, to fit an int.
        options.frames = static_cast<int>(*line.frames);
    }
    // Passed on as seconds: --dt sets only the headless step, so it cannot turn them into frames
    // here.
    options.seconds = line.seconds;
    options.recorder = input.recorder;
    if (input.script != nullptr) {
        // Takes input by reference, which holds because Run keeps it until the shell is done. The
        // verbs are already bound to the engine, so the engine parameter goes unused.
        options.beforeFrame = [&input](engine::Engine&, int frame) {
            for (const engine::ScriptEvent* event : input.script->EventsAt(frame)) {
                if (input.recorder != nullptr) {
                    input.recorder->RunScripted(*event, input.verbs);
                } else {
                    input.verbs.Run(*event);
                }
            }
        };
    }
    return engine::WindowShell().Run(engine, options);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // The two pointers form a range that leaves out argv[0], the program's name; without
        // arguments it is empty.
        const app::CommandLine line = app::ParseCommandLine({argv + 1, argv + argc});
        if (line.help) {
            std::cout << app::UsageText();
            return 0;
        }
        if (line.version) {
            std::cout << app::VersionText();
            return 0;
        }
        return Run(line, argv[0]);
    } catch (const std::invalid_argument& error) {
        std::cerr << "riotyard: " << error.what() << "\n" << app::UsageText();
        return kExitUsage;
    } catch (const std::runtime_error& error) {
        // std::invalid_argument is a logic_error, so the two handlers never overlap. The usage
        // text is left out here, since the cause may lie outside the command line, but the status
        // is the same.
        std::cerr << "riotyard: " << error.what() << "\n";
        return kExitUsage;
    }
}
