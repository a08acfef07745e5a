/*
 * Turns a radius, a full height and an axis into a Bullet shape and into triangles. Both take
 * their measures from ScaledSize, so they follow the same rules under uneven scale. An axis number
 * out of range is kept aside until SetAxis clears it, and ContentProblem reports it ahead of a bad
 * radius or height.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PrimitiveShapes.h"
#include "engine/physics/SizeText.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    SetShapeField(radius_, radius);
}

void CapsuleCollider::SetHeight(float height) {
    SetShapeField(height_, height);
}

void CapsuleCollider::SetAxis(Direction direction) {
    invalidDirection_.reset();
    SetShapeField(direction_, direction);
}

void CapsuleCollider::SetDirectionIndex(int index) {
    if (index < 0 || index > 2) {
        // direction_ keeps its last valid value, so AxisIndex can still index a Vec3.
        invalidDirection_ = index;
        ShapeChanged();
        return;
    }
    SetAxis(static_cast<Direction>(index));
}

void CapsuleCollider::AppendTriangles(TriangleMesh& mesh) const {
    const Vec3 scale = transform().LossyScale();
    const Vec2 size = ScaledSize(glm::abs(scale));
    Vec3 axis(0.0f);
    axis[AxisIndex()] = 1.0f;
    // The height includes the caps, so height 2 and radius 0.5 put the cap centres 0.5 either side
    // of the middle.
    const Vec3 halfSpan =
        transform().TransformDirection(axis) * std::max(size.y * 0.5f - size.x, 0.0f);
    const Vec3 centre = WorldCenter();
    bullet::AppendCapsule(mesh, centre - halfSpan, centre + halfSpan, size.x);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vec3 scale) const {
    const Vec2 size = ScaledSize(scale);
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return nullptr;
    }
    return bullet::MakeCapsuleShape(size.x, size.y, static_cast<bullet::Axis>(AxisIndex()));
}

std::string CapsuleCollider::ContentProblem() const {
    if (invalidDirection_) {
        return "direction must be 0, 1 or 2 (x, y, z), got " + std::to_string(*invalidDirection_);
    }
    const std::string radius = NotPositive("radius", radius_);
    return radius.empty() ? NotPositive("height", height_) : radius;
}

Vec2 CapsuleCollider::ScaledSize(Vec3 scale) const {
    const int along = AxisIndex();
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != along) {
            across = std::max(across, std::abs(scale[i]));
        }
    }
    const float radius = radius_ * across;
    // For radius 0.5, height 2 along Y and scale (3, 1, 2), the radius is 1.5 and the height
    // max(2, 3) = 3, a sphere.
    return {radius, std::max(height_ * std::abs(scale[along]), 2.0f * radius)};
}

} // namespace engine
