/*
 * Ties a component's enabled state to its place in the animation system's list and delivers clip
 * events to methods on the same object. Enabling enlists it and then runs the subclass hook;
 * disabling does the reverse.
 */
#include "engine/animation/AnimatedComponent.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

AnimatedComponent::~AnimatedComponent() {
    // Normally OnDisable has already left the list; this covers teardown without it.
    if (animation_ != nullptr) {
        animation_->Dismiss(*this);
    }
}

void AnimatedComponent::OnEnable() {
    // Without an animation system the component is not enlisted, but StartAnimating still runs.
    if (AnimationSystem* animation = engine().FindSubsystem<AnimationSystem>()) {
        animation->Enlist(*this);
    }
    StartAnimating();
}

void AnimatedComponent::OnDisable() {
    StopAnimating();
    if (animation_ != nullptr) {
        animation_->Dismiss(*this);
    }
}

void AnimatedComponent::FireEvents(std::vector<ClipEvent>& events) {
    // Moved out first, so a called method that leads to changes in the caller's list cannot
    // disturb this loop.
    const std::vector<ClipEvent> firing = std::move(events);
    events.clear();
    const ComponentRegistry& registry = engine().GetSubsystem<engine::ComponentRegistry>();
    for (const ClipEvent& event : firing) {
        // Checked once per event: after a deactivation the current event still reaches its other
        // receivers, and later events are dropped.
        if (!IsActiveAndEnabled()) {
            return;
        }
        // Collected first: a receiver may add components to this object.
        std::vector<Handle<Component>> receivers;
        for (const auto& component : gameObject().Components()) {
            if (registry.HasMethod(*component, event.method)) {
                receivers.emplace_back(component.get());
            }
        }
        if (receivers.empty()) {
            LogOnce("event " + event.method, "Animation: no component of \"" + gameObject().Name() +
                                                 "\" has a method \"" + event.method +
                                                 "\" for a clip event");
        }
        for (const Handle<Component>& receiver : receivers) {
            // An earlier receiver may have destroyed this one, so the handle is resolved just
            // before the call.
            if (Component* target = receiver.Get()) {
                registry.Call(*target, event.method, event.arg);
            }
        }
    }
}

void AnimatedComponent::LogOnce(std::string_view key, const std::string& line) {
    // emplace reports true only when the key is new.
    if (logged_.emplace(key).second) {
        engine().log().Write(line);
    }
}

} // namespace engine
