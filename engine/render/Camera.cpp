/*
 * Derives the view and projection matrices from the object's transform and the lens fields, and
 * has the render system track the camera while it is enabled.
 */
#include "engine/render/Camera.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 Camera::ViewMatrix() const {
    // The object's scale is left out, so a scaled parent does not distort the view.
    const Mat4 world =
        glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // A point 5 units ahead has z = 5 after the inverse and -5 after the flip, in front of GL's
    // eye.
    return glm::scale(Mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView_), aspect, nearClip_, farClip_);
}

void Camera::OnEnable() {
    RenderSystem::Track(*this, true);
}

void Camera::OnDisable() {
    RenderSystem::Track(*this, false);
}

void Camera::Register(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClip_)
        .Field("farClipPlane", &Camera::farClip_)
        .Field("backgroundColor", &Camera::background_)
        .Method("SetFarClip", &Camera::SetFarClip);
}

} // namespace engine
