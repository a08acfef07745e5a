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

// The axes of the content's axes file, each on two of the actions, the negative one first:
// {"Vertical": ["WalkBack", "WalkForward"], ...}.
InputAxes ReadAxes(const nlohmann::json& document, const InputActions& actions) {
    if (!document.is_object()) {
        throw ContentError("the axes must be an object of axis names");
    }
    InputAxes axes;
    for (const auto& [axis, pair] : document.items()) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            throw ContentError("axis \"" + axis + "\" must name two actions");
        }
        InputAxisActions bound{pair[0].get<std::string>(), pair[1].get<std::string>()};
        for (const std::string& action : {bound.negative, bound.positive}) {
            if (!actions.contains(action)) {
                throw ContentError("axis \"" + axis + "\" names no action \"" + action + "\"");
            }
        }
        axes.emplace(axis, std::move(bound));
    }
    return axes;
}

// Reads one of the input files into `input`; content without it (an engine test's) simply
// goes without. Returns false when the file is missing or broken.
template <class Apply>
bool ReadInputFile(Engine& engine, std::string_view name, Apply apply) {
    const std::string file(name);
    const JsonResult read = ReadJsonAsset(engine.GetSubsystem<AssetFiles>(), file);
    if (read.missing) {
        return false;
    }
    try {
        if (!read.document) {
            throw ContentError(read.error);
        }
        apply(*read.document);
        return true;
    } catch (const ContentError& error) {
        engine.ReportContentError(file + ": " + error.what());
        return false;
    }
}

} // namespace

void InstallInput(Engine& engine) {
    Input& input = engine.AddSubsystem<Input>();
    if (!ReadInputFile(engine, Input::kActionsFile, [&](const nlohmann::json& document) {
            input.SetActions(ReadActions(document));
        })) {
        return;
    }
    ReadInputFile(engine, Input::kAxesFile, [&](const nlohmann::json& document) {
        input.SetAxes(ReadAxes(document, input.Actions()));
    });
}

} // namespace engine
