/*
 * Extracts six planes from a view-projection matrix and tests boxes and points by their signed
 * distance to each, stopping at the first plane that excludes them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    // Gribb and Hartmann: each plane is the fourth row of the matrix plus or minus another row.
    const Mat4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& plane : planes_) {
        // Dividing all four components by the normal's length makes plane.w a true distance.
        plane /= glm::length(Vec3(plane));
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) {
        return false;
    }
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (const Vec4& plane : planes_) {
        const Vec3 normal{plane};
        // The box's half extent along the normal: half (1, 2, 3) against normal (0, 1, 0) reaches
        // 2.
        const float reach = glm::dot(glm::abs(normal), half);
        if (glm::dot(normal, center) + plane.w + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

bool Frustum::Contains(Vec3 point) const {
    for (const Vec4& plane : planes_) {
        if (glm::dot(Vec3(plane), point) + plane.w < 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace engine
