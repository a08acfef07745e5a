#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the player's stickman controller, the weapons view and its firing effects, the
// stickman sounds, the blood screen, the team material setter and the touch-turn area.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);

} // namespace game
