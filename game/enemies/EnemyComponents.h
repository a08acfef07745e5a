#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the enemy base, every kind of enemy and the lava ball and its blast.
void RegisterEnemyComponents(engine::ComponentRegistry& registry);

} // namespace game
