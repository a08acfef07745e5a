/*
 * Turns the object towards the main camera in the late update, using the camera's up vector so
 * that it rolls with the view; without a camera the rotation stays as it was.
 */
#include "game/props/Billboard.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace game {

void Billboard::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<Billboard>("Billboard");
}

void Billboard::LateUpdate() {
    const auto* renderSystem = engine().FindSubsystem<engine::RenderSystem>();
    const engine::Camera* camera = renderSystem != nullptr ? renderSystem->MainCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const engine::Vec3 toCamera = camera->transform().Position() - transform().Position();
    // Closer than 0.0001 units (the square root of 1e-8) there is no usable direction.
    if (glm::dot(toCamera, toCamera) > 1e-8f) {
        transform().SetRotation(engine::LookRotation(toCamera, camera->transform().Up()));
    }
}

} // namespace game
