#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box; the empty box has min above max.
struct Bounds {
    Vec3 min{1.0f};
    Vec3 max{-1.0f};

    static Bounds FromCenterSize(Vec3 center, Vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Encapsulate(Vec3 point);
    // The box around this one after `matrix` (an object's local-to-world matrix).
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace engine
