/*
 * Runs the frame loop and carries out deferred destruction. Step gathers input, steps physics,
 * starts waiting components, runs Update, due calls and LateUpdate, then flushes what was
 * destroyed before it applies pending scene loads and draws. RunStep reads the lists that Track
 * appends to and Untrack blanks with nulls; CompactTracked squeezes the nulls out at the end of a
 * flush. Destroy marks and queues, and FlushDestroyed does the removal later, so callbacks can
 * destroy things while the lists are being walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
Log MakeLog(std::vector<std::unique_ptr<LogSink>>& sinks) {
    Log log;
    for (auto& sink : sinks) {
        log.AddSink(std::move(sink));
    }
    sinks.clear();
    return log;
}

// Before the content layer installs its registry, no method can be called by name.
class NoMethods final : public MethodInvoker {
public:
    bool Call(Component&, std::string_view) const override { return false; }
    std::string TypeNameOf(const Component&) const override { return "a component"; }
};
const NoMethods kNoMethods;

// Lists parents before their children, as plain pointers, so callers can change scenes or parents
// while going through the result.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) {
        CollectSubtree(child->gameObject(), out);
    }
}
} // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config))
    , log_(MakeLog(config_.logSinks))
    , random_(config_.seed)
    , methods_(&kNoMethods)
    , scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Components go first, while the subsystems they unregister from still exist.
    scenes_->UnloadAll();
    FlushDestroyed();
    // Later modules build on earlier ones, so they go first.
    subsystemsByType_.clear();
    while (!subsystems_.empty()) {
        subsystems_.pop_back();
    }
}

void Engine::Step(float unscaledDelta) {
    time_.BeginFrame(unscaledDelta);
    for (const auto& subsystem : subsystems_) {
        subsystem->GatherInput();
    }
    for (const auto& subsystem : subsystems_) {
        subsystem->StepPhysics(time_.DeltaTime());
    }
    // Starts come before Update because RunStep skips components whose started_ is still false; a
    // component woken after this point in the last frame gets its Start here.
    RunStarts();
    RunStep(Component::Step::Update, &Component::Update);
    RunDueCalls();
    for (const auto& subsystem : subsystems_) {
        subsystem->AfterUpdate(time_.DeltaTime());
    }
    RunStep(Component::Step::LateUpdate, &Component::LateUpdate);
    for (const auto& subsystem : subsystems_) {
        subsystem->AfterLateUpdate();
    }
    // Destruction waits until no step list is being walked, and comes before Draw so that
    // destroyed components have left the lists by then.
    FlushDestroyed();
    scenes_->ApplyPendingLoads();
    if (!config_.headless) {
        for (const auto& subsystem : subsystems_) {
            subsystem->Draw();
        }
    }
}

void Engine::RunDueCalls() {
    scheduler_.RunDue(time_.GameTime(), *methods_,
                      [this](std::string_view message) { ReportContentError(message); });
}

void Engine::RunStarts() {
    // Components that wake during a Start also start in this pass, before any Update; but
    // content whose Start creates an object that does the same (a spawner in the template it
    // spawns) would never end the pass, so a chain that long stops there.
    constexpr int kMaxStartChain = 32;
    bool reported = false;
    // The size is read again each round and the entry is copied, because a Start that wakes
    // components appends to this vector through AwaitStart and may reallocate it.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        const AwaitingStart waiting = awaitingStart_[i];
        Component* component = waiting.component.Get();
        // The handle is empty once the component is gone, and started_ catches duplicates: a
        // component disabled and enabled again before its Start is queued twice.
        if (component == nullptr || component->started_ || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Entries queued outside any Start have generation 0, as startingGeneration_ is -1 then. A
        // component woken by such a Start gets 1, and so on; generation 32 still starts and 33 is
        // the first refused.
        if (waiting.generation > kMaxStartChain) {
            // One line for the first; what that object holds stays off with it.
            if (!std::exchange(reported, true)) {
                ReportContentError(component->gameObject().transform().Path() +
                                   ": objects that create objects as they start nest deeper "
                                   "than " +
                                   std::to_string(kMaxStartChain) +
                                   " in one frame; this one stays off");
            }
            continue;
        }
        startingGeneration_ = waiting.generation;
        component->RunStart();
    }
    startingGeneration_ = -1;
    // The others were disabled again first; they come back when they are next enabled.
    awaitingStart_.clear();
}

void Engine::RunStep(Component::Step step, void (Component::*callback)()) {
    const std::vector<Component*>& steppers = steppers_[static_cast<std::size_t>(step)];
    // Components created during the step wait for the next frame's Start.
    const std::size_t count = steppers.size();
    // Indexing survives a reallocation when a callback adds components, and the nulls left by
    // Untrack keep the remaining positions in place.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = steppers[i];
        if (component != nullptr && component->started_ && component->IsActiveAndEnabled()) {
            (component->*callback)();
        }
    }
}

GameObject& Engine::CreateObject(std::string name) {
    Scene* scene = scenes_->ActiveScene();
    return (scene != nullptr ? *scene : scenes_->PersistentScene()).Create(std::move(name));
}

void Engine::Destroy(GameObject& object) {
    if (!object.destroyed_) {
        object.destroyed_ = true;
        destroyedObjects_.emplace_back(object);
    }
}

void Engine::Destroy(Component& component) {
    if (!component.destroyed_) {
        component.destroyed_ = true;
        destroyedComponents_.emplace_back(component);
        // With destroyed_ set, IsActiveAndEnabled is false, so a component that was told OnEnable
        // gets its OnDisable right here, during the call, while OnDestroy waits for
        // FlushDestroyed.
        component.SyncEnabledState();
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // MoveToScene takes whole subtrees, so starting at the root moves the complete tree even when
    // `object` is a child.
    MoveToScene(object.transform().Root().gameObject(), scenes_->PersistentScene());
}

void Engine::MoveToScene(GameObject& object, Scene& scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        Scene& from = member->scene();
        if (&from != &scene) {
            scene.Adopt(from.Release(*member));
        }
    }
}

GameObject* Engine::FindObject(std::string_view name) const {
    for (Scene* scene : scenes_->AllScenes()) {
        if (GameObject* found = scene->FindObject(name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (Scene* scene : scenes_->AllScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object->CompareTag(tag) && !object->IsDestroyed() && object->ActiveInHierarchy()) {
                found.push_back(object.get());
            }
        }
    }
    return found;
}

void Engine::ReportContentError(std::string_view message) {
    ++contentErrors_;
    log_.Write("Content error: " + std::string(message));
}

void Engine::Track(Component& component) {
    for (std::size_t step = 0; step < Component::kFrameStepCount; ++step) {
        if (component.TakesPart(static_cast<Component::Step>(step))) {
            // The remembered slot lets Untrack find the entry without a search; appending keeps
            // creation order.
            component.stepSlots_[step] = steppers_[step].size();
            steppers_[step].push_back(&component);
        }
    }
}

void Engine::Untrack(Component& component) {
    for (std::size_t step = 0; step < Component::kFrameStepCount; ++step) {
        std::vector<Component*>& steppers = steppers_[step];
        const std::size_t slot = component.stepSlots_[step];
        // The address check matters because stepSlots_ starts at zero: a component that was not
        // tracked would otherwise blank whichever entry sits in slot 0.
        if (component.TakesPart(static_cast<Component::Step>(step)) && slot < steppers.size() &&
            steppers[slot] == &component) {
            steppers[slot] = nullptr;
            trackedHasGaps_ = true;
        }
    }
}

void Engine::OnSceneLoaded(Scene& scene) {
    time_.ResetSceneTime();
    for (const auto& subsystem : subsystems_) {
        subsystem->OnSceneLoaded(scene);
    }
}

void Engine::OnSceneUnloading(Scene& scene) {
    for (const auto& subsystem : subsystems_) {
        subsystem->OnSceneUnloading(scene);
    }
}

void Engine::FlushDestroyed() {
    // A step of a destroyed component may destroy more; go on until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // Taking the queue out first lets OnDestroy callbacks add to an empty one, which the outer
        // loop picks up in its next round.
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (const Handle<Component>& component : components) {
            if (component) {
                DestroyNow(*component);
            }
        }
        auto objects = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        std::vector<Scene*> touched;
        for (const Handle<GameObject>& object : objects) {
            if (object) {
                touched.push_back(&object->scene());
                DestroyNow(*object);
            }
        }
        // Several destroyed objects can share a scene; sorting puts equal pointers side by side so
        // that unique leaves one sweep per scene.
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (Scene* scene : touched) {
            scene->RemoveMarked();
        }
    }
    CompactTracked();
}

void Engine::DestroyAllNow(Scene& scene) {
    for (GameObject* root : scene.RootObjects()) {
        Destroy(*root);
    }
    FlushDestroyed();
}

void Engine::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Everything is marked first, so no OnDisable or OnDestroy sees a sibling as still alive.
    for (GameObject* member : subtree) {
        member->destroyed_ = true;
        for (const auto& component : member->components_) {
            component->destroyed_ = true;
        }
    }
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            Component& component = *member->components_[i];
            // With destroyed_ set this can only lead to OnDisable, and just for components last
            // told they were enabled.
            component.SyncEnabledState();
            // A component that never woke gets no OnDestroy, so it is not asked to undo an Awake
            // that did not run.
            if (component.awoken_) {
                component.OnDestroy();
            }
            Untrack(component);
        }
    }
    object.transform().SetParent(nullptr, false);
}

void Engine::DestroyNow(Component& component) {
    if (component.awoken_) {
        component.OnDestroy();
    }
    Untrack(component);
    auto& owned = component.owner_->components_;
    // Frees the component, so nothing may use the reference after this line.
    std::erase_if(owned, [&](const auto& c) { return c.get() == &component; });
}

void Engine::CompactTracked() {
    if (!trackedHasGaps_) {
        return;
    }
    for (std::size_t step = 0; step < Component::kFrameStepCount; ++step) {
        std::vector<Component*>& steppers = steppers_[step];
        // Erasing shifts later entries down, so the slots are rewritten: [A, null, C] becomes [A,
        // C] and C's slot goes from 2 to 1. This must not happen while RunStep is walking a list,
        // as it would skip components.
        std::erase(steppers, nullptr);
        for (std::size_t i = 0; i < steppers.size(); ++i) {
            steppers[i]->stepSlots_[step] = i;
        }
    }
    trackedHasGaps_ = false;
}

} // namespace engine
