#pragma once

#include "engine/core/Handle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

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
    // The steps that visit components: the frame's Update, LateUpdate and immediate-mode GUI
    // pass, and trigger contacts (any of OnTriggerEnter, Stay and Exit). A component takes
    // part only in those its type overrides (when made through Make), so the engine spends
    // nothing on empty callbacks.
    enum class Step : std::uint8_t { Update, LateUpdate, Gui, TriggerContacts };
    static constexpr std::size_t kStepCount = 4;
    // The steps of every frame, which the engine keeps lists for.
    static constexpr std::size_t kFrameStepCount = 3;

    // A new component of type T, taking part in the frame steps T overrides.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);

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
    bool TakesPart(Step step) const { return (steps_ & StepBit(step)) != 0; }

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

    template <class T>
    static constexpr std::uint8_t StepsOverriddenBy();
    static constexpr std::uint8_t StepBit(Step step) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(step));
    }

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
    // Components not made through Make take part in every step.
    std::uint8_t steps_ = (1u << kStepCount) - 1;
    // Where the engine lists the component for each frame step it takes part in.
    std::array<std::size_t, kFrameStepCount> stepSlots_{};
};

template <class T>
constexpr std::uint8_t Component::StepsOverriddenBy() {
    // Naming a callback through T gives a member of Component unless T or a base between
    // overrides it.
    std::uint8_t steps = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        steps |= StepBit(Step::Update);
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        steps |= StepBit(Step::LateUpdate);
    }
    if constexpr (!std::is_same_v<decltype(&T::OnGui), void (Component::*)(ImmediateGui&)>) {
        steps |= StepBit(Step::Gui);
    }
    using Contact = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Contact> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), Contact> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), Contact>) {
        steps |= StepBit(Step::TriggerContacts);
    }
    return steps;
}

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).steps_ = StepsOverriddenBy<T>();
    return component;
}

} // namespace engine

// Component::GetComponent is defined with GameObject.
#include "engine/core/GameObject.h"
