#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <memory>

class btRigidBody;
class btTypedConstraint;

namespace engine {

class Physics;
class Rigidbody;

// A ball-and-socket joint with a swing cone and a twist limit, between the Rigidbody on its own
// object and `connectedBody` (or a fixed point in the world when that is empty): the limb of a
// ragdoll. The pose the two bodies have when the joint first connects is its rest pose.
class CharacterJoint final : public Component {
public:
    CharacterJoint();
    CharacterJoint(const CharacterJoint&) = delete;
    CharacterJoint& operator=(const CharacterJoint&) = delete;
    ~CharacterJoint() override;

    Handle<Rigidbody> ConnectedBody() const { return connectedBody_; }
    void SetConnectedBody(Handle<Rigidbody> body);
    // The pivot, in this object's axes and scale.
    Vec3 Anchor() const { return anchor_; }
    void SetAnchor(Vec3 anchor);
    // The twist axis, in this object's axes; the swing cone opens around it.
    Vec3 Axis() const { return axis_; }
    void SetAxis(Vec3 axis);
    // Half-angles in degrees.
    float SwingLimit() const { return swingLimit_; }
    void SetSwingLimit(float degrees);
    float TwistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);

    bool IsConnected() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    // Asks physics to connect the joint again with the current settings.
    void Reconnect();

    Handle<Rigidbody> connectedBody_;
    // Set when content or code named a partner: once it is destroyed, the joint stays loose
    // instead of pinning the limb to the world.
    bool hasPartner_ = false;
    Vec3 anchor_{0.0f};
    Vec3 axis_{1.0f, 0.0f, 0.0f};
    float swingLimit_ = 40.0f;
    float twistLimit_ = 20.0f;

    // Physics' bookkeeping while the joint is registered.
    Physics* physics_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    const btRigidBody* bodyA_ = nullptr;
    const btRigidBody* bodyB_ = nullptr;
    bool problemReported_ = false;
};

} // namespace engine
