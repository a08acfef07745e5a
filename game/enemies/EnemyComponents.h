#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the enemy base and the gun stickman.
void RegisterEnemyComponents(engine::ComponentRegistry& registry);

} // namespace game
