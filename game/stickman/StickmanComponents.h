#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the component types every stickman carries, player or enemy.
void RegisterStickmanComponents(engine::ComponentRegistry& registry);

} // namespace game
