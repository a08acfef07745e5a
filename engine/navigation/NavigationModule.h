#pragma once

namespace engine {

class Engine;

// Adds the Navigation subsystem and registers NavMeshAgent for content. Install physics first:
// the mesh is baked from its colliders.
void InstallNavigation(Engine& engine);

} // namespace engine
