#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

class ObjectGroup;

// Shows the object groups of one name (a weapon, an arm pose) and, by default, hides the rest.
class ObjectGroupController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Enables every group whose object is named exactly `name`; with `_enableOnlyOne` every
    // other group is disabled first, so an unknown name leaves all of them hidden.
    void SetObjectActive(std::string_view name);

private:
    // The same, for content and delayed calls, which pass owned strings.
    void SetObjectActiveByName(std::string name);

    std::vector<engine::Handle<ObjectGroup>> _objects;
    bool _enableOnlyOne = true;
};

} // namespace game
