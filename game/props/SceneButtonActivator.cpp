/*
 * Makes the base activator known to the registry by name, with no fields to bind.
 */
#include "game/props/SceneButtonActivator.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void SceneButtonActivator::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SceneButtonActivator>("SceneButtonActivator");
}

} // namespace game
