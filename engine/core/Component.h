#pragma once

#include "engine/core/Handle.h"

#include <string_view>

namespace engine {

class Collider;
class Engine;
class GameObject;
class ImmediateGui;
class Transform;

// Behaviour attached to a game object. The engine calls the lifecycle steps below:
// Awake once when the object first becomes active, OnEnable/OnDisable whenever the component
// becomes (in)active and enabled, Start once before the first Update, then Update and
// LateUpdate every frame, OnDestroy once at the end of the frame it was destroyed in.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const Lifetime& lifetime() const { return lifetime_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Defined with GameObject, since every frame step asks it of every component.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Calls the registered method `method` of this component after `delay` seconds of game time.
    void Invoke(std::string_view method, float delay);
    // The same, then again every `interval` seconds for as long as the component lives.
    void InvokeRepeating(std::string_view method, float delay, float interval);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnGui(ImmediateGui&) {}

private:
    friend class GameObject;
    friend class Engine;

    // Brings OnEnable/OnDisable in line with whether the component is active and enabled now.
    void SyncEnabledState();
    void RunStart();

    GameObject* owner_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::size_t updateSlot_ = 0;
};

} // namespace engine

// Component::GetComponent is defined with GameObject.
#include "engine/core/GameObject.h"
