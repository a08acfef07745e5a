#pragma once

namespace engine {

class Engine;

// Adds the animation system and registers the "ClipPlayer" and "Animator" components.
void InstallAnimation(Engine& engine);

} // namespace engine
