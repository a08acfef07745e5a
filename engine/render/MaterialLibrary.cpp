/*
 * Turns a material path into a shared material. The path is reduced to one spelling, looked up in
 * the cache, and only on a miss read from its JSON file. Lookup and storage must use the same
 * reduced spelling, or one asset would be loaded twice under two keys.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr std::string_view kFolder = "Materials/";
constexpr std::string_view kExtension = ".json";
} // namespace

// Removes at most one folder prefix and one extension; a path with neither comes back unchanged.
std::string MaterialLibrary::CanonicalPath(std::string_view path) {
    if (path.starts_with(kFolder)) {
        path.remove_prefix(kFolder.size());
    }
    if (path.ends_with(kExtension)) {
        path.remove_suffix(kExtension.size());
    }
    return std::string(path);
}

std::string MaterialLibrary::FileOf(std::string_view canonicalPath) {
    return JsonAssetPath("Materials", canonicalPath);
}

bool MaterialLibrary::IsLoaded(std::string_view path) const {
    return cache_.contains(CanonicalPath(path));
}

MaterialRef MaterialLibrary::Load(std::string_view path) {
    const std::string canonical = CanonicalPath(path);
    if (const auto cached = cache_.find(canonical); cached != cache_.end()) {
        return cached->second;
    }
    const std::string file = FileOf(canonical);
    const JsonResult read = ReadJsonAsset(engine_.GetSubsystem<engine::AssetFiles>(), file);
    if (!read.document) {
        throw ContentError(read.missing ? "missing material \"" + file + "\"" : read.error);
    }
    auto material = std::make_shared<Material>();
    LoadContext context{engine_, file, {}, {}};
    try {
        ReadMaterial(*read.document, *material, context);
    } catch (const ContentError& error) {
        throw ContentError(file + ": " + error.what());
    }
    // Runs only after a complete read, so a material that throws leaves no cache entry and the
    // next call reads the file again.
    material->source_ = canonical;
    cache_.emplace(canonical, material);
    return material;
}

} // namespace engine
