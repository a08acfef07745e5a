#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace engine {

// A capsule along one of the object's axes: `height` is the full length, end caps included.
class CapsuleCollider final : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    Direction Axis() const { return direction_; }
    void SetAxis(Direction direction);
    // Content gives the axis as 0, 1 or 2 (x, y, z).
    void SetDirectionIndex(int index);

    void AppendTriangles(TriangleMesh& mesh) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
    std::string ContentProblem() const override;

private:
    int AxisIndex() const { return static_cast<int>(direction_); }
    // Radius and full height once `scale` is applied.
    Vec2 ScaledSize(Vec3 scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
    // An axis number content gave that is none of 0, 1, 2.
    std::optional<int> invalidDirection_;
};

} // namespace engine
