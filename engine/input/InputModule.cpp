#include "engine/input/InputModule.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

// The actions of the content's actions file: {"Fire": ["Left Ctrl", "Gamepad A"], ...}.
InputActions ReadActions(const nlohmann::json& document) {
    if (!document.is_object()) {
        throw ContentError("the actions must be an object of action names");
    }
    InputActions actions;
    for (const auto& [action, keys] : document.items()) {
        if (!keys.is_array() || !std::all_of(keys.begin(), keys.end(),
                                             [](const auto& key) { return key.is_string(); })) {
            throw ContentError("action \"" + action + "\" must list key names");
        }
        actions.emplace(action, keys.get<std::vector<std::string>>());
    }
    return actions;
}

} // namespace

void InstallInput(Engine& engine) {
    Input& input = engine.AddSubsystem<Input>();
    const std::string file(Input::kActionsFile);
    // Content without actions (an engine test's) simply has no actions.
    const JsonResult read = ReadJsonAsset(engine.GetSubsystem<AssetFiles>(), file);
    if (read.missing) {
        return;
    }
    try {
        if (!read.document) {
            throw ContentError(read.error);
        }
        input.SetActions(ReadActions(*read.document));
    } catch (const ContentError& error) {
        engine.ReportContentError(file + ": " + error.what());
    }
}

} // namespace engine
