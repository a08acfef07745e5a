/*
 * Loads object templates by path, keeps the parsed documents and builds objects from them.
 * Instantiate gets the document from Template, has SceneLoader build the hierarchy, places the
 * root and only then wakes it. Building may call back into Template for nested templates.
 */
#include "engine/content/Resources.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr std::string_view kFolder = "Resources";
constexpr std::string_view kExtension = ".json";
} // namespace

std::string Resources::FileOf(std::string_view path) {
    return JsonAssetPath(kFolder, path);
}

const nlohmann::json* Resources::Template(std::string_view path) {
    if (const auto cached = cache_.find(path); cached != cache_.end()) {
        return &cached->second;
    }
    JsonResult read = ReadJsonAsset(engine_.GetSubsystem<engine::AssetFiles>(), FileOf(path));
    if (!read.document) {
        engine_.ReportContentError(read.missing ? "no template \"" + std::string(path) + "\" (" +
                                                      FileOf(path) + ")"
                                                : read.error);
        return nullptr;
    }
    // Map nodes don't move, so pointers handed out earlier stay valid as templates are added.
    // Failures aren't cached: the next request reads the file again.
    return &cache_.emplace(std::string(path), std::move(*read.document)).first->second;
}

// Tests only that the file exists, so Template can still return null for broken JSON.
bool Resources::HasTemplate(std::string_view path) const {
    return cache_.contains(path) || engine_.GetSubsystem<engine::AssetFiles>().Exists(FileOf(path));
}

std::vector<std::string> Resources::TemplatePaths() const {
    std::vector<std::string> paths;
    for (const std::string& file :
         engine_.GetSubsystem<engine::AssetFiles>().List(kFolder, kExtension)) {
        // "Resources/Game/Stickman.json" is the template "Game/Stickman".
        const std::size_t start = kFolder.size() + 1;
        // The prefix takes 10 characters and the extension 5, so the 28 of the example leave 13.
        paths.push_back(file.substr(start, file.size() - start - kExtension.size()));
    }
    return paths;
}

GameObject* Resources::Instantiate(std::string_view path, Vec3 position, Quat rotation) {
    const nlohmann::json* document = Template(path);
    if (document == nullptr) {
        return nullptr;
    }
    Scene* scene = engine_.scenes().ActiveScene();
    GameObject* root = SceneLoader::BuildTemplate(
        engine_, scene != nullptr ? *scene : engine_.scenes().PersistentScene(), *document,
        FileOf(path));
    if (root == nullptr) {
        return nullptr;
    }
    // Replaces any position and rotation the template gave its root, but keeps its scale. Done
    // before Wake, so activation starts with the root in place.
    root->transform().SetPositionAndRotation(position, rotation);
    SceneLoader::Wake(*root);
    return root;
}

GameObject* Resources::Instantiate(std::string_view path, Vec3 position) {
    return Instantiate(path, position, kIdentityRotation);
}

} // namespace engine
