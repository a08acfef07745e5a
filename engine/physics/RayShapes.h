#pragma once

#include <LinearMath/btTransform.h>
#include <optional>

class btCollisionObject;
class btCollisionShape;

namespace engine::bullet {

struct ShapeHit {
    // Distance along the ray's unit direction.
    float distance;
    btVector3 normal;
};

// Where a ray first enters one shape placed at `pose`, within `length`. Boxes, spheres and
// capsules are solved exactly in closed form (Bullet's general convex cast costs far more);
// other shapes go through Bullet. A ray that starts inside a convex shape does not hit it.
std::optional<ShapeHit> CastRay(const btCollisionShape& shape, const btTransform& pose,
                                const btCollisionObject& owner, const btVector3& origin,
                                const btVector3& direction, float length);

} // namespace engine::bullet
