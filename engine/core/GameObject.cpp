/*
 * Owns an object's components and carries activity changes down the hierarchy. SetActive and a
 * parent change both end in SyncActivation, which refreshes the cached activity, wakes components
 * that have not woken yet, and recurses into the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene)
    , name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
    return scene_->engine();
}

void GameObject::SetLayer(int layer) {
    // Anything outside 0 to 31 is ignored and the old layer stays.
    if (layer >= 0 && layer < 32) {
        layer_ = layer;
    }
}

bool GameObject::ComputeActiveInHierarchy() const {
    // Used while constructing_ is set, when SyncActivation returns early and leaves the cache
    // stale.
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    SyncActivation();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    engine().Track(added);
    if (!constructing_ && ActiveInHierarchy()) {
        // Set before Awake, so an Awake that changes activity cannot make SyncActivation run it a
        // second time.
        added.awoken_ = true;
        added.Awake();
        added.SyncEnabledState();
    }
    return added;
}

void GameObject::OnParentChanged() {
    SyncActivation();
}

void GameObject::SyncActivation() {
    if (constructing_) {
        return;
    }
    const Transform* parent = transform_.Parent();
    // Must be updated before the loop, since SyncEnabledState reads this cache through
    // IsActiveAndEnabled.
    activeInHierarchy_ =
        activeSelf_ && (parent == nullptr || parent->gameObject().ActiveInHierarchy());
    const bool active = activeInHierarchy_;
    // Index loops: a step may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (active && !component.awoken_ && !component.destroyed_) {
            component.awoken_ = true;
            component.Awake();
        }
        component.SyncEnabledState();
    }
    const auto children = transform_.Children();
    // Copied because a callback may reparent children and change the list during the walk.
    const std::vector<Transform*> snapshot(children.begin(), children.end());
    for (Transform* child : snapshot) {
        child->gameObject().SyncActivation();
    }
}

} // namespace engine
