#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Engine;
class Scene;

// A named thing in a scene: a transform, a tag, a layer, an active flag and components.
// Scenes own their game objects; everything else refers to them by Handle.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const {
        return constructing_ ? ComputeActiveInHierarchy() : activeInHierarchy_;
    }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    const Lifetime& lifetime() const { return lifetime_; }
    // Destroy() was called; the object goes at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(Component::Make<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

private:
    friend class Component;
    friend class Engine;
    friend class SceneLoader;
    friend class Scene;
    friend class Transform;

    void OnParentChanged();
    // Calls OnEnable/OnDisable (and a first Awake) wherever activity changed below this object.
    void SyncActivation();
    bool ComputeActiveInHierarchy() const;
    void AwakeComponents();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached, since every frame step asks it of every component; kept by SyncActivation.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    // Objects being built from content wait for all their fields before they wake.
    bool constructing_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            matches.push_back(match);
        }
    }
    return matches;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const Transform* child : transform_.Children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        if (T* match = t->gameObject().GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

} // namespace engine
