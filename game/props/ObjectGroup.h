#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

// A named set of scene objects switched on or off together; the group's own object name is what
// an ObjectGroupController picks it by.
class ObjectGroup final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Remembers the state and (de)activates every object of the group.
    void SetObjectGroupEnabled(bool on);
    bool IsGroupEnabled() const { return _isGroupEnabled; }

    // Applies the default state, overriding any choice made before the group started.
    void Start() override;

private:
    std::vector<engine::Handle<engine::GameObject>> _objects;
    bool _onByDefault = false;
    bool _isGroupEnabled = false;
};

} // namespace game
