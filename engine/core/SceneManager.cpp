/*
 * Keeps the loaded scenes in load order, the first being the active one, and the persistent scene
 * apart from them so that single loads pass it by. LoadScene only queues a request;
 * ApplyPendingLoads later runs the queue through LoadSceneNow. That reads the scene first, then
 * unloads the old ones if asked, builds the new one and tells the engine.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";
} // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine)
    , persistent_(std::make_unique<Scene>(engine, std::string(kPersistentSceneName))) {}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(std::string name, SceneLoadMode mode) {
    pending_.push_back(PendingLoad{std::move(name), mode});
}

void SceneManager::ReloadActiveScene() {
    if (Scene* active = ActiveScene()) {
        // The name is copied into the queue, so it outlives the scene it came from. A single load
        // also drops the additive scenes.
        LoadScene(active->Name(), SceneLoadMode::Single);
    }
}

bool SceneManager::LoadSceneNow(std::string_view name, SceneLoadMode mode) {
    if (source_ == nullptr) {
        engine_.ReportContentError("no scene \"" + std::string(name) + "\": nothing reads scenes");
        return false;
    }
    // Must come before the unloading: a failed read returns here with the loaded scenes untouched.
    std::optional<SceneSource::Builder> build = source_->Read(name);
    if (!build) {
        return false;
    }
    if (mode == SceneLoadMode::Single) {
        UnloadLoadedScenes();
    }
    auto scene = std::make_unique<Scene>(engine_, std::string(name));
    Scene& loaded = *scene;
    // Listed before it is built, so code run by the builder already finds it among the loaded
    // scenes.
    scenes_.push_back(std::move(scene));
    (*build)(loaded);
    engine_.log().Write("Scene \"" + std::string(name) + "\" loaded");
    engine_.OnSceneLoaded(loaded);
    return true;
}

Scene& SceneManager::CreateScene(std::string name, SceneLoadMode mode) {
    if (mode == SceneLoadMode::Single) {
        UnloadLoadedScenes();
    }
    scenes_.push_back(std::make_unique<Scene>(engine_, std::move(name)));
    return *scenes_.back();
}

Scene* SceneManager::ActiveScene() const {
    return scenes_.empty() ? nullptr : scenes_.front().get();
}

std::string SceneManager::ActiveSceneName() const {
    return scenes_.empty() ? std::string() : scenes_.front()->Name();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        loaded.push_back(scene.get());
    }
    return loaded;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(),
                       [&](const auto& scene) { return scene->Name() == name; });
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> all = LoadedScenes();
    // The persistent scene comes last, and is the only entry when nothing is loaded.
    all.push_back(persistent_.get());
    return all;
}

void SceneManager::ApplyPendingLoads() {
    // The queue is taken out first, so a load requested while these run waits for the next call
    // instead of changing the list being walked.
    auto loads = std::move(pending_);
    pending_.clear();
    for (const PendingLoad& load : loads) {
        LoadSceneNow(load.name, load.mode);
    }
}

void SceneManager::UnloadAll() {
    UnloadLoadedScenes();
    // Only its objects go; the scene itself stays, so references from PersistentScene() remain
    // valid.
    engine_.DestroyAllNow(*persistent_);
}

void SceneManager::UnloadLoadedScenes() {
    // Emptying the member first means that code run during unloading sees no active scene, rather
    // than one half torn down.
    auto scenes = std::move(scenes_);
    scenes_.clear();
    for (auto& scene : scenes) {
        Unload(std::move(scene));
    }
}

// Takes ownership, so the scene is freed after its subsystems were told and its objects destroyed.
void SceneManager::Unload(std::unique_ptr<Scene> scene) {
    engine_.OnSceneUnloading(*scene);
    engine_.DestroyAllNow(*scene);
}

} // namespace engine
