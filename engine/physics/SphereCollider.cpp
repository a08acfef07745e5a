/*
 * Scales one local radius the same way for Bullet's collision shape and for the triangles added to
 * a mesh.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PrimitiveShapes.h"
#include "engine/physics/SizeText.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    SetShapeField(radius_, radius);
}

void SphereCollider::AppendTriangles(TriangleMesh& mesh) const {
    const Vec3 centre = WorldCenter();
    // A capsule whose two ends coincide is a sphere.
    bullet::AppendCapsule(mesh, centre, centre, WorldRadius());
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vec3 scale) const {
    // Radius 0.5 under scale (1, 3, 2) becomes 1.5; a zero radius or scale yields no shape.
    const float radius = radius_ * bullet::MaxAbs(scale);
    return radius > 0.0f ? std::make_unique<btSphereShape>(radius) : nullptr;
}

std::string SphereCollider::ContentProblem() const {
    return NotPositive("radius", radius_);
}

float SphereCollider::WorldRadius() const {
    return radius_ * bullet::MaxAbs(transform().LossyScale());
}

} // namespace engine
