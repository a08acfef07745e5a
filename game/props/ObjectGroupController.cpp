/*
 * Picks object groups by name in up to two passes over one list: first switching off, then
 * switching on.
 */
#include "game/props/ObjectGroupController.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/props/ObjectGroup.h"

#include <string>

namespace game {

void ObjectGroupController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ObjectGroupController>("ObjectGroupController")
        .Field("_objects", &ObjectGroupController::_objects)
        .Field("_enableOnlyOne", &ObjectGroupController::_enableOnlyOne)
        .Method("SetObjectActive", &ObjectGroupController::SetObjectActiveByName);
}

void ObjectGroupController::SetObjectActive(std::string_view name) {
    // A separate pass, because groups may share objects: in a single loop a later group could
    // switch off what a match had just shown.
    if (_enableOnlyOne) {
        for (const auto& group : _objects) {
            if (group) {
                group->SetObjectGroupEnabled(false);
            }
        }
    }
    // Runs to the end so that groups sharing a name all come on. Without the exclusive flag,
    // choices add up.
    for (const auto& group : _objects) {
        if (group && group->gameObject().Name() == name) {
            group->SetObjectGroupEnabled(true);
        }
    }
}

void ObjectGroupController::SetObjectActiveByName(std::string name) {
    SetObjectActive(name);
}

} // namespace game
