/*
 * Connects the engine's scene loading to JSON files. InstallContent adds the content subsystems
 * and installs a SceneFiles source, which reads a scene's document up front and returns a function
 * that fills the Scene later.
 */
#include "engine/content/ContentModule.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"

#include <memory>

namespace engine {

namespace {

class SceneFiles final : public SceneSource {
public:
    SceneFiles(Engine& engine, const AssetFiles& files)
        : engine_(engine)
        , files_(files) {}

    std::optional<Builder> Read(std::string_view name) override {
        std::string file = JsonAssetPath("Scenes", name);
        JsonResult read = ReadJsonAsset(files_, file);
        // A missing file and an unreadable one are reported differently, but both return no
        // builder.
        if (!read.document) {
            engine_.ReportContentError(read.missing
                                           ? "no scene \"" + std::string(name) + "\" (" + file + ")"
                                           : read.error);
            return std::nullopt;
        }
        // Shared so that copies of the returned function use one parsed document. The function
        // also captures this, so the source has to outlive it.
        auto document = std::make_shared<nlohmann::json>(std::move(*read.document));
        return [this, document, file = std::move(file)](Scene& scene) {
            // Settings are optional and are applied before the scene's objects are built.
            if (const auto settings = document->find("settings"); settings != document->end()) {
                scene.SetSettings(*settings);
            }
            SceneLoader::BuildScene(engine_, scene, *document, file);
        };
    }

private:
    Engine& engine_;
    const AssetFiles& files_;
};

} // namespace

void InstallContent(Engine& engine) {
    engine.SetMethodInvoker(engine.AddSubsystem<ComponentRegistry>());
    const AssetFiles& files = engine.AddSubsystem<AssetFiles>(engine.config().assetsDir);
    engine.AddSubsystem<Resources>(engine);
    // SceneFiles keeps references to the engine and the asset files, so both must outlive it.
    engine.scenes().SetSource(std::make_unique<SceneFiles>(engine, files));
}

} // namespace engine
