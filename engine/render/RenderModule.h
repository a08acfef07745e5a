#pragma once

namespace engine {

class Engine;

// Adds the render system and registers MeshRenderer, Camera, Light and ParticleEmitter.
// Headless runs need it too: materials load, particles simulate and IsVisible() answers.
void InstallRender(Engine& engine);

} // namespace engine
