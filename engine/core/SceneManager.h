#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class SceneLoadMode { Single, Additive };

// Loads scenes by name from its scene source (the content layer's scene files). Loads asked for
// during a frame happen at its end, after the frame's destructions. A single load replaces every
// loaded scene except the objects marked to survive scene loads.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void SetSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }

    void LoadScene(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
    void ReloadActiveScene();
    // Loads at once. False, with a content error in the log, when the scene is missing or broken.
    bool LoadSceneNow(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    // A new empty scene, made active when it is the only one; tests build their worlds in it.
    // Subsystems hear of it through Engine::OnSceneLoaded once the caller has built it.
    Scene& CreateScene(std::string name, SceneLoadMode mode = SceneLoadMode::Single);

    // The first loaded scene; new objects go there. Null before any scene is loaded.
    Scene* ActiveScene() const;
    std::string ActiveSceneName() const;
    std::vector<Scene*> LoadedScenes() const;
    bool IsLoaded(std::string_view name) const;
    bool HasPendingLoads() const { return !pending_.empty(); }

    // Objects here survive every scene load.
    Scene& PersistentScene() { return *persistent_; }
    // Every scene including the persistent one.
    std::vector<Scene*> AllScenes() const;

    // Called by the engine at the end of a frame.
    void ApplyPendingLoads();
    // Unloads everything, the persistent scene included.
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        SceneLoadMode mode;
    };

    void UnloadLoadedScenes();
    void Unload(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::unique_ptr<SceneSource> source_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<PendingLoad> pending_;
};

} // namespace engine
