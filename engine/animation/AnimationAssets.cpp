/*
 * Turns asset paths into file names and reads the JSON behind them, sending failures to the
 * engine's content errors. The AnimationAssets template calls these functions, which keeps file
 * access out of the header.
 */
#include "engine/animation/AnimationAssets.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"

#include <filesystem>

namespace engine {

std::string AnimationFileOf(std::string_view path) {
    std::string file(path);
    // "Run" becomes "Run.json" and "Run.json" stays as it is. A name such as "Run.v2" counts as
    // having an extension and gets nothing added.
    if (std::filesystem::path(file).extension().empty()) {
        file += ".json";
    }
    return file;
}

std::optional<nlohmann::json> ReadAnimationDocument(Engine& engine, std::string_view kind,
                                                    std::string_view path) {
    const std::string file = AnimationFileOf(path);
    JsonResult read = ReadJsonAsset(engine.GetSubsystem<engine::AssetFiles>(), file);
    if (read.missing) {
        engine.ReportContentError("no " + std::string(kind) + " \"" + std::string(path) + "\" (" +
                                  file + ")");
    } else if (!read.document) {
        engine.ReportContentError(read.error);
    }
    // Empty after either report above, so callers need only test the result.
    return std::move(read.document);
}

void ReportUnusableAnimationDocument(Engine& engine, std::string_view file,
                                     std::string_view problem) {
    engine.ReportContentError(std::string(file) + ": " + std::string(problem));
}

} // namespace engine
