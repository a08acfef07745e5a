#include "fuzz/FuzzEntries.h"

#include "app/CommandLine.h"
#include "app/Modules.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneSource.h"
#include "engine/input/InputScript.h"
#include "engine/platform/HeadlessShell.h"
#include "game/GameModule.h"
#include "game/model/GameModel.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {

namespace {

constexpr std::string_view kName = "Fuzz";
// Enough for Start, the first Updates, the first physics step and the calls delayed by a
// hundredth of a second that enemies make.
constexpr int kFrames = 3;
constexpr float kDt = 1.0f / 60.0f;

std::filesystem::path AssetsDir() {
    if (const char* fromEnvironment = std::getenv("RY_ASSETS_DIR"); fromEnvironment != nullptr) {
        return fromEnvironment;
    }
    return RY_SOURCE_ASSETS_DIR;
}

// The scene named kName is the input; any other scene the input's components ask for is
// refused, as a scene that does not exist.
class InputSceneSource final : public engine::SceneSource {
public:
    InputSceneSource(engine::Engine& engine, nlohmann::json document)
        : engine_(engine)
        , document_(std::make_shared<nlohmann::json>(std::move(document))) {}

    std::optional<Builder> Read(std::string_view name) override {
        if (name != kName) {
            engine_.ReportContentError("no scene \"" + std::string(name) + "\"");
            return std::nullopt;
        }
        return [this, document = document_](engine::Scene& scene) {
            engine::SceneLoader::BuildScene(engine_, scene, *document, "Scenes/Fuzz.json");
        };
    }

private:
    engine::Engine& engine_;
    std::shared_ptr<const nlohmann::json> document_;
};

// A fresh headless game for each input, built as the executable builds it, so that no input
// sees what an earlier one left behind. It logs nowhere.
class HeadlessGame {
public:
    HeadlessGame() {
        engine::EngineConfig config;
        config.assetsDir = AssetsDir();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        app::InstallServices(*engine_);
        app::InstallModules(*engine_);
    }

    engine::Engine& engine() { return *engine_; }

    void Run(int frames = kFrames) {
        for (int i = 0; i < frames && !engine_->QuitRequested(); ++i) {
            engine_->Step(kDt);
        }
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

// One game for many inputs, for the entries whose work is far cheaper than building a game:
// each input gets a fresh scene, held keys and axes carry over, and a game that was asked to
// quit, or that another game took the game model from, is replaced.
class SharedGame {
public:
    static SharedGame& Get() {
        static SharedGame shared;
        if (shared.game_->engine().QuitRequested() || !shared.HoldsTheModel()) {
            shared.Rebuild();
        }
        return shared;
    }

    engine::Engine& engine() { return game_->engine(); }
    const engine::ScriptVerbs& verbs() const { return *verbs_; }

private:
    SharedGame() { Rebuild(); }

    bool HoldsTheModel() {
        try {
            return &game::GameModel::BoundEngine() == &engine();
        } catch (const std::logic_error&) {
            return false;
        }
    }

    void Rebuild() {
        // The old game lets go of the game model before the new one takes it.
        verbs_.reset();
        game_.reset();
        game_ = std::make_unique<HeadlessGame>();
        verbs_ = std::make_unique<engine::ScriptVerbs>(app::MakeScriptVerbs(game_->engine()));
    }

    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<engine::ScriptVerbs> verbs_;
};

std::optional<nlohmann::json> Parse(std::string_view input) {
    return engine::ParseJson(input, "fuzz input").document;
}

} // namespace

void LoadScene(std::string_view input) {
    auto document = Parse(input);
    if (!document) {
        return;
    }
    HeadlessGame game;
    game.engine().scenes().SetSource(
        std::make_unique<InputSceneSource>(game.engine(), std::move(*document)));
    if (game.engine().scenes().LoadSceneNow(kName)) {
        game.Run();
    }
}

void LoadTemplate(std::string_view input) {
    const auto document = Parse(input);
    if (!document) {
        return;
    }
    HeadlessGame game;
    engine::Scene& scene = game.engine().scenes().CreateScene(std::string(kName));
    game.engine().OnSceneLoaded(scene);
    if (engine::GameObject* root =
            engine::SceneLoader::BuildTemplate(game.engine(), scene, *document, kName)) {
        engine::SceneLoader::Wake(*root);
        game.Run();
    }
}

void LoadClip(std::string_view input) {
    const auto document = Parse(input);
    if (!document) {
        return;
    }
    std::shared_ptr<const engine::AnimationClip> clip;
    try {
        clip = std::make_shared<const engine::AnimationClip>(
            engine::AnimationClip::FromJson(*document));
    } catch (const engine::ContentError&) {
        return;
    }
    HeadlessGame game;
    game.engine().scenes().CreateScene(std::string(kName));
    // Curves find their transforms by path; these are the paths clips of the stickman use most.
    engine::GameObject& body = game.engine().CreateObject("Body");
    engine::Transform* parent = &body.transform();
    for (const char* name : {"Hips", "Spine", "Chest", "Arm"}) {
        engine::GameObject& part = game.engine().CreateObject(name);
        part.transform().SetParent(parent, false);
        parent = &part.transform();
    }
    auto& player = body.AddComponent<engine::ClipPlayer>();
    player.AddClip("Fuzz", clip);
    player.Play("Fuzz");
    game.Run();
    // A long step too, past the end of most clips and across many laps of a loop.
    game.engine().Step(1.0f);
}

void ParseInputScript(std::string_view input) {
    SharedGame& shared = SharedGame::Get();
    std::optional<engine::InputScript> script;
    try {
        script = engine::InputScript::Parse(input, shared.verbs());
    } catch (const std::invalid_argument&) {
        return;
    }
    shared.engine().scenes().CreateScene(std::string(kName));
    engine::HeadlessOptions options;
    options.frames = std::min(script->LastFrame() + 1, 8);
    options.script = &*script;
    options.verbs = &shared.verbs();
    engine::RunHeadless(shared.engine(), options);
}

void ParseCommandLine(std::string_view input) {
    std::vector<std::string> args;
    std::string_view rest = input;
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    try {
        const app::CommandLine line = app::ParseCommandLine(args);
        if (const auto frames = line.FrameCount(); frames && *frames > app::kMaxFrames) {
            std::abort();
        }
    } catch (const std::invalid_argument&) {
    }
}

void ApplyDeployment(std::string_view input) {
    const auto document = Parse(input);
    if (!document) {
        return;
    }
    // The services keep what they read in the game the model is bound to.
    SharedGame::Get();
    try {
        game::ApplyDeployment(*document);
    } catch (const engine::ContentError&) {
    }
}

const std::map<std::string_view, Entry>& Entries() {
    static const std::map<std::string_view, Entry> kEntries{
        {"scene", &LoadScene},
        {"template", &LoadTemplate},
        {"clip", &LoadClip},
        {"input_script", &ParseInputScript},
        {"command_line", &ParseCommandLine},
        {"deployment", &ApplyDeployment},
    };
    return kEntries;
}

} // namespace fuzz
