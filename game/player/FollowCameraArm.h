#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class ComponentRegistry;
class Transform;
} // namespace engine

namespace game {

// Keeps the stickman in view from its follow camera. The camera hangs on an arm from a pivot
// above the body it is parented to; when a wall or cover comes between the pivot and the camera,
// the camera moves in along the arm at once, and once the view is clear it eases back out.
// Moving stickmen and triggers never push it in. It rests when the camera leaves its body (the
// player's death hands the camera to the scene).
class FollowCameraArm final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Height of the pivot above the body's origin.
    float _pivotHeight = 1.6f;
    // Distance kept from the surface that blocks the view.
    float _wallMargin = 0.3f;
    // The camera never comes closer to the pivot than this.
    float _minDistance = 0.6f;
    // How fast the arm lengthens again, in units per second.
    float _easeOutSpeed = 5.0f;

    void Start() override;
    void LateUpdate() override;

    float ArmLength() const { return length_; }

private:
    engine::Vec3 PivotLocal() const { return engine::Vec3(0.0f, _pivotHeight, 0.0f); }
    // How long the arm may be now: its rest length, or shorter where a wall is in the way.
    float ClearLength(const engine::Transform& body) const;

    engine::Handle<engine::GameObject> body_;
    engine::Vec3 armDirection_{0.0f};
    float restLength_ = 0.0f;
    float length_ = 0.0f;
};

} // namespace game
