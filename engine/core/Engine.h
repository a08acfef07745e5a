#pragma once

#include "engine/core/Log.h"
#include "engine/core/MethodInvoker.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct EngineConfig {
    // Read by the content layer's asset files.
    std::filesystem::path assetsDir;
    // Holds the platform's settings store; empty keeps settings in memory for the run only.
    std::filesystem::path dataDir;
    std::uint32_t seed = 1;
    bool headless = true;
    // Runs as inside the editor: development tools work, adverts are not shown.
    bool editor = false;
    // Sinks the log writes to from the start, so even problems met while the engine starts
    // (a damaged settings store) reach them.
    std::vector<std::unique_ptr<LogSink>> logSinks;
};

// The running engine: the services every component reaches through `engine()`, the subsystems
// (the modules of the layers above, looked up by type), and the frame loop of `Step`.
class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const EngineConfig& config() const { return config_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }

    // Subsystems are found by their exact type, one of each.
    template <class T, class... Args>
    T& AddSubsystem(Args&&... args);
    template <class T>
    T* FindSubsystem() const;
    // The subsystem of type T; it must have been added.
    template <class T>
    T& GetSubsystem() const;
    std::span<const std::unique_ptr<Subsystem>> Subsystems() const { return subsystems_; }

    // Delayed calls reach their methods through this; until it is set every due call is a
    // content error. It must outlive the engine's last frame.
    void SetMethodInvoker(const MethodInvoker& methods) { methods_ = &methods; }

    // One frame of `unscaledDelta` seconds, in the order the design fixes.
    void Step(float unscaledDelta);

    // A new empty object in the active scene (or the persistent one when none is loaded).
    GameObject& CreateObject(std::string name);
    // Both take effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Moves a root object (and its children) to the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Hands `object` and its children to `scene`, which then unloads them with its own.
    void MoveToScene(GameObject& object, Scene& scene);
    // The first active object of that name in any loaded scene.
    GameObject* FindObject(std::string_view name) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;

    // Every active and enabled component that takes part in `step`, in creation order.
    template <class F>
    void ForEachActiveComponent(Component::Step step, F&& visit) const;

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Content problems: one log line each, counted so runs and tests can tell.
    void ReportContentError(std::string_view message);
    int ContentErrorCount() const { return contentErrors_; }

    // Bookkeeping for GameObject and SceneManager.
    void Track(Component& component);
    // The component became active and enabled before it ever started.
    void AwaitStart(Component& component) {
        awaitingStart_.push_back({Handle<Component>(component), startingGeneration_ + 1});
    }
    void Untrack(Component& component);
    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloading(Scene& scene);
    // Runs the end-of-frame destruction now.
    void FlushDestroyed();
    // Destroys every object of `scene` now, with OnDisable and OnDestroy.
    void DestroyAllNow(Scene& scene);

private:
    void RunDueCalls();
    void RunStarts();
    // Update or LateUpdate of every started, active and enabled component that takes part in
    // it, in creation order.
    void RunStep(Component::Step step, void (Component::*callback)());
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CompactTracked();

    EngineConfig config_;
    Log log_;
    Random random_;
    Time time_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemsByType_;
    const MethodInvoker* methods_;
    std::unique_ptr<SceneManager> scenes_;

    // Per frame step, the live components that take part in it in creation order; destroyed
    // ones leave a null until compacted.
    std::array<std::vector<Component*>, Component::kFrameStepCount> steppers_;
    bool trackedHasGaps_ = false;
    // Components that became active and enabled but have not started, in that order, each
    // with the length of the chain of Starts that woke it: 0 outside any Start, 1 for a
    // component a first Start woke, and so on.
    struct AwaitingStart {
        Handle<Component> component;
        int generation = 0;
    };
    std::vector<AwaitingStart> awaitingStart_;
    int startingGeneration_ = -1;
    std::vector<Handle<GameObject>> destroyedObjects_;
    std::vector<Handle<Component>> destroyedComponents_;
    bool quitRequested_ = false;
    int contentErrors_ = 0;
};

template <class T, class... Args>
T& Engine::AddSubsystem(Args&&... args) {
    auto subsystem = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *subsystem;
    if (!subsystemsByType_.emplace(std::type_index(typeid(T)), &added).second) {
        throw std::logic_error("subsystem installed twice");
    }
    subsystems_.push_back(std::move(subsystem));
    return added;
}

template <class T>
T* Engine::FindSubsystem() const {
    const auto found = subsystemsByType_.find(std::type_index(typeid(T)));
    return found != subsystemsByType_.end() ? static_cast<T*>(found->second) : nullptr;
}

template <class T>
T& Engine::GetSubsystem() const {
    T* found = FindSubsystem<T>();
    if (found == nullptr) {
        throw std::logic_error("subsystem not installed");
    }
    return *found;
}

template <class F>
void Engine::ForEachActiveComponent(Component::Step step, F&& visit) const {
    const std::vector<Component*>& steppers = steppers_[static_cast<std::size_t>(step)];
    for (std::size_t i = 0; i < steppers.size(); ++i) {
        Component* component = steppers[i];
        if (component != nullptr && component->IsActiveAndEnabled()) {
            visit(*component);
        }
    }
}

} // namespace engine
