/*
 * Turns changes in a component's enabled flag or its object's activity into matching OnEnable and
 * OnDisable calls, and hands delayed calls to the scheduler by method name.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    return owner_->engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    SyncEnabledState();
}

void Component::Invoke(std::string_view method, float delay) {
    Engine& e = engine();
    e.scheduler().Schedule(*this, std::string(method), e.time().GameTime() + delay);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    Engine& e = engine();
    e.scheduler().Schedule(*this, std::string(method), e.time().GameTime() + delay,
                           interval > 0.0f ? interval : 0.0);
}

void Component::SyncEnabledState() {
    if (!awoken_ || owner_->constructing_) {
        return;
    }
    const bool shouldBeEnabled = IsActiveAndEnabled();
    if (shouldBeEnabled == enableNotified_) {
        return;
    }
    // Recorded before the callback runs, so a callback that toggles the component re-enters here
    // and compares against the new state.
    enableNotified_ = shouldBeEnabled;
    if (shouldBeEnabled) {
        // A component disabled again before its Start is queued anew here; RunStarts sorts out the
        // duplicates.
        if (!started_) {
            engine().AwaitStart(*this);
        }
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunStart() {
    started_ = true;
    Start();
}

} // namespace engine
