#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the enemy spawners, the pickup spawners and the pickups.
void RegisterSpawningComponents(engine::ComponentRegistry& registry);

} // namespace game
