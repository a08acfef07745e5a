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
    FrameView(const Camera& camera, glm::ivec2 viewport, const RenderSettings& settings);

    Mat4 viewProjection;
    Frustum frustum;
    Vec3 cameraPosition;
    Vec3 cameraRight;
    Vec3 cameraUp;
    Vec3 cameraForward;
    const RenderSettings& settings;
    // Pixels a metre covers on screen one metre in front of the camera.
    float pixelsPerMetre;

    // (on, start, end) as the shaders read fog.
    Vec3 FogUniform() const;
    // About how many pixels across the box appears.
    float ScreenSize(const Bounds& bounds) const;
};

} // namespace engine::gl
