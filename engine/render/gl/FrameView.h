#pragma once

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Camera;
}

namespace engine::gl {

// What every scene draw of one frame shares: where the camera is and what the scene looks like.
struct FrameView {
    FrameView(const Camera& camera, float aspect, const RenderSettings& settings);

    Mat4 viewProjection;
    Frustum frustum;
    Vec3 cameraPosition;
    Vec3 cameraRight;
    Vec3 cameraUp;
    Vec3 cameraForward;
    const RenderSettings& settings;

    // (on, start, end) as the shaders read fog.
    Vec3 FogUniform() const;
};

} // namespace engine::gl
