#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the player's stickman controller, the blood screen, the touch-turn area
// and the follow camera's arm.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);

} // namespace game
