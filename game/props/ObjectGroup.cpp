/*
 * Passes one on/off state to the listed objects, at start and whenever code or content asks for
 * it.
 */
#include "game/props/ObjectGroup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

void ObjectGroup::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ObjectGroup>("ObjectGroup")
        .Field("_objects", &ObjectGroup::_objects)
        .Field("_onByDefault", &ObjectGroup::_onByDefault)
        .Method("SetObjectGroupEnabled", &ObjectGroup::SetObjectGroupEnabled);
}

void ObjectGroup::Start() {
    SetObjectGroupEnabled(_onByDefault);
}

void ObjectGroup::SetObjectGroupEnabled(bool on) {
    // Records the last request, even with an empty list; objects switched individually afterwards
    // do not change it.
    _isGroupEnabled = on;
    for (const auto& object : _objects) {
        if (object) {
            object->SetActive(on);
        }
    }
}

} // namespace game
