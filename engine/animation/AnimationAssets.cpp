#include "engine/animation/AnimationAssets.h"

#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"

#include <filesystem>

namespace engine {
namespace {

std::string FileOf(std::string_view path) {
    std::string file(path);
    if (std::filesystem::path(file).extension().empty()) {
        file += ".json";
    }
    return file;
}

} // namespace

std::optional<nlohmann::json> ReadAnimationDocument(Engine& engine, std::string_view kind,
                                                    std::string_view path) {
    const std::string file = FileOf(path);
    JsonResult read = ReadJsonAsset(engine.assets(), file);
    if (!read.document) {
        ReportBrokenAnimationAsset(engine, kind, path,
                                   read.missing ? "no file " + file : read.error);
        return std::nullopt;
    }
    return std::move(read.document);
}

void ReportBrokenAnimationAsset(Engine& engine, std::string_view kind, std::string_view path,
                                std::string_view problem) {
    engine.ReportContentError(std::string(kind) + " \"" + std::string(path) +
                              "\": " + std::string(problem));
}

} // namespace engine
