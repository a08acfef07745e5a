/*
 * Works out once per frame the camera values that scene draws share, and sizes boxes on screen
 * from them.
 */
#include "engine/render/gl/FrameView.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

// The frustum is built from viewProjection, so that member must stay declared before it. A 720
// pixel high viewport with a 90 degree field of view gives 360 / tan(45°) = 360 pixels per metre.
FrameView::FrameView(const Camera& camera, glm::ivec2 viewport,
                     const RenderSettings& renderSettings)
    : viewProjection(
          camera.ProjectionMatrix(static_cast<float>(viewport.x) / static_cast<float>(viewport.y)) *
          camera.ViewMatrix())
    , frustum(viewProjection)
    , cameraPosition(camera.transform().Position())
    , cameraRight(camera.transform().Right())
    , cameraUp(camera.transform().Up())
    , cameraForward(camera.transform().Forward())
    , settings(renderSettings)
    , pixelsPerMetre(static_cast<float>(viewport.y) * 0.5f /
                     std::tan(glm::radians(camera.FieldOfView()) * 0.5f)) {}

float FrameView::ScreenSize(const Bounds& bounds) const {
    // The 1 cm floor avoids dividing by zero when the camera sits at the box's centre.
    const float distance = std::max(glm::distance(bounds.Center(), cameraPosition), 0.01f);
    return glm::length(bounds.Size()) * pixelsPerMetre / distance;
}

Vec3 FrameView::FogUniform() const {
    const FogSettings& fog = settings.fog;
    return {fog.enabled ? 1.0f : 0.0f, fog.start, fog.end};
}

} // namespace engine::gl
