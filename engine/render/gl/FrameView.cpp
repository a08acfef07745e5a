#include "engine/render/gl/FrameView.h"

#include "engine/render/Camera.h"

namespace engine::gl {

FrameView::FrameView(const Camera& camera, float aspect, const RenderSettings& renderSettings)
    : viewProjection(camera.ProjectionMatrix(aspect) * camera.ViewMatrix())
    , frustum(viewProjection)
    , cameraPosition(camera.transform().Position())
    , cameraRight(camera.transform().Right())
    , cameraUp(camera.transform().Up())
    , cameraForward(camera.transform().Forward())
    , settings(renderSettings) {}

Vec3 FrameView::FogUniform() const {
    const FogSettings& fog = settings.fog;
    return {fog.enabled ? 1.0f : 0.0f, fog.start, fog.end};
}

} // namespace engine::gl
