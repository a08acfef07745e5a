#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

#include <array>

namespace engine {

// The six planes of a camera's view volume in world space, for culling and on-screen tests.
class Frustum {
public:
    // From a projection × view matrix (GL clip conventions).
    explicit Frustum(const Mat4& viewProjection);

    // False only when the box lies wholly outside one plane; boxes near a corner may pass.
    bool Intersects(const Bounds& bounds) const;
    bool Contains(Vec3 point) const;

private:
    // (normal, distance) with the normal pointing inwards.
    std::array<Vec4, 6> planes_;
};

} // namespace engine
