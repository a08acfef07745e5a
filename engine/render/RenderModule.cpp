/*
 * Sets up the scene side of rendering on an engine: the subsystems go in first, then each drawable
 * component type is entered in the component registry.
 */
#include "engine/render/RenderModule.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSmoother.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace engine {

void InstallRender(Engine& engine) {
    engine.AddSubsystem<RenderSystem>(engine);
    engine.AddSubsystem<ScreenCapture>(engine.log());
    // The registry is looked up here, not added, so it has to be installed before this runs.
    ComponentRegistry& registry = engine.GetSubsystem<engine::ComponentRegistry>();
    MeshRenderer::Register(registry);
    MeshSmoother::Register(registry);
    ParticleEmitter::Register(registry);
    Camera::Register(registry);
    Light::Register(registry);
}

} // namespace engine
