/*
 * Converts between angles, axes, directions and quaternions, using the shared axis constants.
 * Degenerate directions get a fixed fallback instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace engine {

Quat EulerDegrees(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: Z, then X, then Y. ToEulerDegrees depends on this order.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 ToEulerDegrees(const Quat& rotation) {
    // Inverse of EulerDegrees (Y, then X, then Z order).
    const glm::mat3 m = glm::mat3_cast(rotation);
    // This element is the sine of X; rounding can push it just past 1, where asin gives NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near X = ±90 degrees, Y and Z turn about the same axis, so Z stays 0 and Y takes the
        // whole turn: (90, 50, 20) reads back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(Vec3{x, y, z});
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) {
        return kIdentityRotation;
    }
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-6f) {
        // `up` is parallel to `forward`, so the right axis is taken from world forward, or is
        // kRight if that is parallel too.
        right = glm::cross(kForward, forward);
        if (glm::length(right) < 1e-6f) {
            right = kRight;
        }
    }
    right = glm::normalize(right);
    const Vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Only operands of the same sign can overflow, so the sign of `b` tells which limit was
        // crossed.
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

} // namespace engine
