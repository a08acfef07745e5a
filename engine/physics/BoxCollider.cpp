/*
 * Describes one box in two forms, triangles for baking and a Bullet shape for collision, both from
 * the same edge lengths.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PrimitiveShapes.h"
#include "engine/physics/SizeText.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

void BoxCollider::SetSize(Vec3 size) {
    SetShapeField(size_, size);
}

void BoxCollider::AppendTriangles(TriangleMesh& mesh) const {
    bullet::AppendBox(mesh, transform().LocalToWorld(), Center(), size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vec3 scale) const {
    // Bullet takes half extents: size (2, 1, 4) at scale (1, 3, 0.5) gives (1, 1.5, 1).
    const Vec3 half = size_ * scale * 0.5f;
    // A zero or negative scale on one axis is enough to yield no shape.
    if (glm::min(half.x, glm::min(half.y, half.z)) <= 0.0f) {
        return nullptr;
    }
    return std::make_unique<btBoxShape>(bullet::ToBt(half));
}

std::string BoxCollider::ContentProblem() const {
    // NaN would slip past the comparisons with zero, hence the finite test.
    if (!IsFinite(size_) || size_.x <= 0.0f || size_.y <= 0.0f || size_.z <= 0.0f) {
        return "size must be positive in every axis, got " + SizeText(size_);
    }
    return {};
}

} // namespace engine
