/*
 * Manages a renderer's material, shared or its own, and its place in the render system's lists
 * while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::SetMaterial(MaterialRef material) {
    material_ = std::move(material);
    // The new material may be shared, so the next OwnMaterial() has to copy again before anyone
    // changes it.
    ownsMaterial_ = false;
}

engine::Material& Renderer::OwnMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<engine::Material>(*material_)
                              : std::make_shared<engine::Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const auto* system = engine().FindSubsystem<RenderSystem>();
    // Without a render system or a camera nothing counts as visible.
    const Camera* camera = system != nullptr ? system->MainCamera() : nullptr;
    return camera != nullptr &&
           camera->ViewFrustum(system->AspectRatio()).Intersects(WorldBounds());
}

void Renderer::OnEnable() {
    SetTracked(true);
}

void Renderer::OnDisable() {
    SetTracked(false);
}

} // namespace engine
