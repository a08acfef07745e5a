#include "engine/render/Bounds.h"

namespace engine {

void Bounds::Encapsulate(Vec3 point) {
    if (IsEmpty()) {
        min = max = point;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    // The centre moves with the matrix; the half size grows by the absolute matrix (Arvo).
    const Vec3 center = Vec3(matrix * Vec4(Center(), 1.0f));
    const Vec3 half = Size() * 0.5f;
    Vec3 extent{0.0f};
    for (int column = 0; column < 3; ++column) {
        extent += glm::abs(Vec3(matrix[column])) * half[column];
    }
    return {center - extent, center + extent};
}

} // namespace engine
