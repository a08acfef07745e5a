#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

// An upright capsule that walks: Move slides it along walls and other bodies, climbs steps up
// to the step offset and keeps it on the ground. It does not fall by itself; callers add
// gravity to the motion they ask for. It is also its object's collider for rays and triggers,
// on its object's layer, and never goes into a navigation mesh.
class CharacterController final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    // Full height, end caps included.
    float Height() const { return height_; }
    void SetHeight(float height);
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    // Steepest slope in degrees that still counts as ground.
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);

    // Moves by `motion` in world units (this frame's share: callers multiply by frame time).
    void Move(Vec3 motion);
    // Whether the last move ended standing on ground.
    bool IsGrounded() const { return grounded_; }
    // What the controller moved during the current frame, or else the last frame, per second.
    Vec3 Velocity() const;

    void AppendTriangles(TriangleMesh&) const override {}

protected:
    Role PhysicsRole() const override { return Role::Controller; }
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
    std::string ContentProblem() const override;
    Quat ShapeRotation() const override { return kIdentityRotation; }

private:
    void Record(Vec3 displacement);

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    bool grounded_ = false;

    struct FrameMotion {
        std::uint64_t frame = 0;
        Vec3 displacement{0.0f};
        float seconds = 0.0f;
    };
    // The moves of the latest frame that had any.
    FrameMotion recent_;
};

} // namespace engine
