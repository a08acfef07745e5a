/*
 * Has the render system track the light while it is enabled, and takes its direction from the
 * transform at each call, so turning the object turns the light.
 */
#include "engine/render/Light.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vec3 Light::Direction() const {
    return transform().Forward();
}

void Light::OnEnable() {
    RenderSystem::Track(*this, true);
}

void Light::OnDisable() {
    RenderSystem::Track(*this, false);
}

void Light::Register(ComponentRegistry& registry) {
    registry.Register<Light>("Light")
        .Field("color", &Light::color_)
        .Field("intensity", &Light::intensity_);
}

} // namespace engine
