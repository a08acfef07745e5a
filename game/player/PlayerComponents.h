#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the player's stickman controller, the blood screen and the touch-turn area.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);

} // namespace game
