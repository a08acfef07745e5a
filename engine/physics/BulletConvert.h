#pragma once

// Conversions between the engine's glm types and Bullet's, for the physics sources only.

#include "engine/core/Math.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btTransform.h>

namespace engine::bullet {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// Query callbacks report normals in world space or in the hit object's space.
inline btVector3 WorldNormal(const btCollisionObject& hit, const btVector3& normal,
                             bool inWorldSpace) {
    return (inWorldSpace ? normal : hit.getWorldTransform().getBasis() * normal).normalized();
}

inline btTransform MakeTransform(Vec3 position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

} // namespace engine::bullet
