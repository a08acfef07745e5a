/*
 * Finds where a ray enters a single collision shape. CastRay carries the ray into the shape's own
 * frame for boxes, spheres and capsules, lets RayInLocalSpace pick the solver, and rotates the
 * normal back; other shapes go to Bullet's ray test. The solvers need a unit direction and treat
 * the ray as endless, so CastRay applies the length limit afterwards.
 */
#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine::bullet {

namespace {
// RayBox compares this with one direction component, RayCapsule with a squared length, where it
// stands for a sideways part of 1e-4.
constexpr float kParallel = 1e-8f;

// Solves |offset + t * direction| = radius; a unit direction makes the factor of t squared 1. From
// (-5, 0, 0) along +x at a unit sphere on the origin, b = -5, c = 24 and the discriminant is 1, so
// t = 4 and the normal is (-1, 0, 0).
std::optional<ShapeHit> RaySphere(const btVector3& origin, const btVector3& direction,
                                  const btVector3& centre, float radius) {
    const btVector3 offset = origin - centre;
    const float b = offset.dot(direction);
    const float c = offset.length2() - radius * radius;
    const float discriminant = b * b - c;
    // In order: the start is inside or on the sphere, the ray heads away from it, or its line
    // misses. Past these checks the nearer root cannot be negative.
    if (c <= 0.0f || b > 0.0f || discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    return ShapeHit{t, (offset + direction * t) / radius};
}

// Clips the ray against the pair of planes of each axis; it is in the box while it is between all
// three pairs.
std::optional<ShapeHit> RayBox(const btVector3& origin, const btVector3& direction,
                               const btVector3& half) {
    float enter = -BT_LARGE_FLOAT;
    float leave = BT_LARGE_FLOAT;
    btVector3 normal(0.0f, 0.0f, 0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, so dividing would be meaningless: it
        // is either between them all along or misses the box.
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float toLow = (-half[axis] - origin[axis]) / direction[axis];
        const float toHigh = (half[axis] - origin[axis]) / direction[axis];
        const float near = std::min(toLow, toHigh);
        const float far = std::max(toLow, toHigh);
        // The plane entered last is the face that is hit. On a tie, at an edge, the earlier axis
        // keeps the normal.
        if (near > enter) {
            enter = near;
            normal.setZero();
            normal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // The box lies behind the ray or the ray starts inside it. A start exactly on a face, heading
    // in, gives 0 and counts as a hit.
    if (enter < 0.0f) {
        return std::nullopt;
    }
    return ShapeHit{enter, normal};
}

std::optional<ShapeHit> RayCapsule(const btVector3& origin, const btVector3& direction, int upAxis,
                                   float halfHeight, float radius) {
    btVector3 axis(0.0f, 0.0f, 0.0f);
    axis[upAxis] = 1.0f;
    const float along = std::clamp(origin[upAxis], -halfHeight, halfHeight);
    // Tests the start against the nearest point of the core segment. Without this, a ray starting
    // in the middle would report the far side of the shape, where it meets a cap sphere from
    // outside.
    if ((origin - axis * along).length2() <= radius * radius) {
        return std::nullopt;
    }
    std::optional<ShapeHit> best;
    const auto keep = [&](const std::optional<ShapeHit>& hit) {
        if (hit && (!best || hit->distance < best->distance)) {
            best = hit;
        }
    };
    // The side: a cylinder about the axis, between the two cap centres.
    const btVector3 flatOrigin = origin - axis * origin[upAxis];
    // Without its part along the axis the problem is a circle in a plane, but the direction is no
    // longer of unit length, hence the factor `a` in the quadratic.
    const btVector3 flatDirection = direction - axis * direction[upAxis];
    const float a = flatDirection.length2();
    if (a > kParallel) {
        const float b = flatOrigin.dot(flatDirection);
        const float c = flatOrigin.length2() - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float height = origin[upAxis] + direction[upAxis] * t;
            // Beyond the cap centres the surface is a cap. With half height 1 and radius 0.5, a
            // ray along +x from (-5, 1.2, 0) meets the endless Y cylinder at 4.5, is rejected
            // here, and hits the upper cap at about 4.54.
            if (t >= 0.0f && std::abs(height) <= halfHeight) {
                keep(ShapeHit{t, (flatOrigin + flatDirection * t) / radius});
            }
        }
    }
    // Whole spheres will do for the caps: a ray reaching the inner half of one has already entered
    // the capsule elsewhere, and the nearer hit wins.
    keep(RaySphere(origin, direction, axis * halfHeight, radius));
    keep(RaySphere(origin, direction, -axis * halfHeight, radius));
    return best;
}

std::optional<ShapeHit> RayInLocalSpace(const btCollisionShape& shape, const btVector3& origin,
                                        const btVector3& direction) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return RayBox(origin, direction,
                      static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    case SPHERE_SHAPE_PROXYTYPE:
        return RaySphere(origin, direction, btVector3(0.0f, 0.0f, 0.0f),
                         static_cast<const btSphereShape&>(shape).getRadius());
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        return RayCapsule(origin, direction, capsule.getUpAxis(), capsule.getHalfHeight(),
                          capsule.getRadius());
    }
    default:
        return std::nullopt;
    }
}

// Must name the same types as the switch in RayInLocalSpace; a type listed only here would never
// be hit.
bool IsClosedForm(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
           type == CAPSULE_SHAPE_PROXYTYPE;
}

// Bullet's own ray test, for triangle meshes.
class NearestOnShape final : public btCollisionWorld::RayResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // Bullet skips hits beyond this fraction, so the last one stored is the nearest. hasHit()
        // looks at the stored object.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
    btVector3 normal{0.0f, 0.0f, 0.0f};
};
} // namespace

std::optional<ShapeHit> CastRay(const btCollisionShape& shape, const btTransform& pose,
                                const btCollisionObject& owner, const btVector3& origin,
                                const btVector3& direction, float length) {
    if (!IsClosedForm(shape)) {
        NearestOnShape nearest;
        const btTransform from(btQuaternion::getIdentity(), origin);
        const btTransform to(btQuaternion::getIdentity(), origin + direction * length);
        // Bullet takes the object as mutable but only reads it.
        btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&owner), &shape,
                                        pose, nearest);
        if (!nearest.hasHit()) {
            return std::nullopt;
        }
        return ShapeHit{nearest.m_closestHitFraction * length, nearest.normal.normalized()};
    }
    const btMatrix3x3& rotation = pose.getBasis();
    // The transpose of a rotation is its inverse. The pose does not scale, so local distances are
    // world distances too.
    const btVector3 localOrigin = rotation.transpose() * (origin - pose.getOrigin());
    const btVector3 localDirection = rotation.transpose() * direction;
    auto hit = RayInLocalSpace(shape, localOrigin, localDirection);
    if (!hit || hit->distance > length) {
        return std::nullopt;
    }
    hit->normal = (rotation * hit->normal).normalized();
    return hit;
}

} // namespace engine::bullet
