#pragma once

namespace engine {

class Engine;

// Adds the Physics subsystem and registers the collider, body, joint and controller
// components for content.
void InstallPhysics(Engine& engine);

} // namespace engine
