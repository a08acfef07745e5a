#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the object groups, the timed-life props and the scene-load survival marker.
void RegisterPropComponents(engine::ComponentRegistry& registry);

} // namespace game
