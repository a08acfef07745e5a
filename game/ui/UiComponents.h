#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the HUD, end-screen, kill-streak and tip components with their content fields and
// the methods content and delayed calls use by name.
void RegisterUiComponents(engine::ComponentRegistry& registry);

} // namespace game
