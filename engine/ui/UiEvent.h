#pragma once

#include "engine/content/MethodBinding.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using UiListenerId = std::uint64_t;

// What a control does when it is pressed, released, clicked or changed: the component methods
// that content bound to it, then the listeners that code added, in the order they were added.
// Raising works on a copy, so a listener may add or remove listeners (or hide the control).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void SetBindings(std::vector<MethodBinding> bindings) { bindings_ = std::move(bindings); }
    const std::vector<MethodBinding>& Bindings() const { return bindings_; }

    UiListenerId AddListener(Listener listener) {
        return Add(Handle<Component>(), std::move(listener));
    }
    // A listener that goes away by itself once `owner` is destroyed, so a control never calls
    // into a component that is gone.
    UiListenerId AddListener(Component& owner, Listener listener) {
        return Add(Handle<Component>(owner), std::move(listener));
    }
    void RemoveListener(UiListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveListenersOf(const Component& owner) {
        std::erase_if(listeners_, [&](const Entry& entry) { return entry.owner == &owner; });
    }
    // Removes the content bindings too: afterwards raising does nothing.
    void RemoveAll() {
        bindings_.clear();
        listeners_.clear();
    }
    bool Empty() const { return bindings_.empty() && listeners_.empty(); }

    void Raise(const ComponentRegistry& registry, Args... args) {
        const std::vector<MethodBinding> bindings = bindings_;
        for (const MethodBinding& binding : bindings) {
            binding.Invoke(registry);
        }
        std::erase_if(listeners_, [](const Entry& entry) { return entry.Orphaned(); });
        const std::vector<Entry> listeners = listeners_;
        for (const Entry& entry : listeners) {
            if (!entry.Orphaned() && StillListening(entry.id)) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        UiListenerId id;
        Handle<Component> owner;
        bool owned;
        Listener listener;

        bool Orphaned() const { return owned && !owner; }
    };

    // A listener removed by an earlier one during the same raise is not called.
    bool StillListening(UiListenerId id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    UiListenerId Add(Handle<Component> owner, Listener listener) {
        const bool owned = static_cast<bool>(owner);
        listeners_.push_back(Entry{++lastId_, std::move(owner), owned, std::move(listener)});
        return lastId_;
    }

    std::vector<MethodBinding> bindings_;
    std::vector<Entry> listeners_;
    UiListenerId lastId_ = 0;
};

} // namespace engine
