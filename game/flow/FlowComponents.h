#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the game-flow component types (the survival and levels controllers, the level
// zones, scene loading) with their content fields and the methods content and delayed calls
// use by name.
void RegisterFlowComponents(engine::ComponentRegistry& registry);

} // namespace game
