#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class Physics;

enum class ForceMode {
    // A force in newtons, applied over the next physics step.
    Force,
    // A change of momentum, applied at once.
    Impulse,
};

// Makes its object a simulated body. The solid colliders on the same object are its shape; the
// body's origin is the object's origin. Joints (CharacterJoint) connect bodies into ragdolls;
// bodies joined directly or through others do not collide with each other.
// Added at run time to an object that already has colliders, it takes them over.
class Rigidbody final : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    // Linear damping per second: 0 none, 1 loses about half its speed in a second.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    // How much what the body lies on brakes its rolling, as a friction coefficient (0, the
    // default, not at all): without it a capsule or a ball rolls on for seconds on the floor.
    float RollingFriction() const { return rollingFriction_; }
    void SetRollingFriction(float friction);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // A kinematic body follows its transform and pushes dynamic bodies without being pushed.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    // Seconds the body must lie still before it freezes where it lies: no longer simulated, it
    // stays there as a solid obstacle until code moves or pushes it. The bodies of one
    // articulation (a ragdoll) freeze together, once every one of them has lain still that
    // long. 0, the default, leaves the body to sleep and wake as Bullet decides.
    float FreezeDelay() const { return freezeDelay_; }
    void SetFreezeDelay(float seconds);
    bool IsFrozen() const { return frozen_; }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // In world axes; ignored by kinematic bodies.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // In the body's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);

    const std::vector<Collider*>& Colliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    // Pushes mass, drag and gravity settings to the Bullet body.
    void ApplySettings();
    // Before code moves the body: a frozen one thaws, a sleeping one wakes.
    void Wake();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float rollingFriction_ = 0.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float freezeDelay_ = 0.0f;

    // Physics' bookkeeping while the body is registered.
    Physics* physics_ = nullptr;
    // Order of first registration; names the articulation the body leads.
    std::uint32_t serial_ = 0;
    std::unique_ptr<btRigidBody> body_;
    // The body's shape when it is made of several parts (or of one off its origin); a lone
    // part on the origin is the body's shape itself.
    std::unique_ptr<btCompoundShape> compound_;
    // Its parts, in the compound's child order.
    std::vector<Collider*> colliders_;
    bool frozen_ = false;
    // How long the body has been still, while it may freeze.
    float stillFor_ = 0.0f;
    // Where the last step left the object, to notice when something else moved it.
    Vec3 writtenPosition_{0.0f};
    Quat writtenRotation_ = kIdentityRotation;
};

} // namespace engine
