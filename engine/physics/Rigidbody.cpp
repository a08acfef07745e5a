/*
 * Holds a body's settings and passes them on to its Bullet body. Setters store a checked value and
 * most then call ApplySettings, which pushes the whole set again and does nothing while there is
 * no body. Velocity and force calls need a dynamic body and finite input, and wake the body before
 * acting on it. Physics does the registering and rebuilding; the code here relies on physics_
 * being set whenever body_ is.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SizeText.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace engine {

namespace {
// Bullet damps by a factor per second; content gives a linear drag rate. Matching the two over
// one physics step keeps a body's slow-down independent of the step length.
float DampingFor(float drag, float step) {
    if (drag <= 0.0f) {
        return 0.0f;
    }
    // Bullet multiplies the speed by (1 - damping)^step each step, so the power 1 / step undoes
    // that. Drag 1 at a step of 0.02 keeps 1 / 1.02 per step, which makes the damping about 0.63.
    const float keptPerStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(keptPerStep, 1.0f / step), 0.0f, 1.0f);
}
} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (physics_ != nullptr) {
        physics_->Forget(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused because Bullet takes a mass of 0 as immovable, which ApplySettings uses for
    // kinematic and frozen bodies. NaN passes the `<=` test, so it needs the finite check.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        engine().ReportContentError("Rigidbody on \"" + transform().Path() +
                                    "\": mass must be positive, got " + SizeText(mass) +
                                    "; keeping " + SizeText(mass_));
        return;
    }
    mass_ = mass;
    ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    // Unlike a bad mass, a bad drag is not reported: -2, NaN and infinity all become 0.
    drag_ = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::isfinite(angularDrag) ? std::max(angularDrag, 0.0f) : 0.0f;
    ApplySettings();
}

void Rigidbody::SetRollingFriction(float friction) {
    rollingFriction_ = std::isfinite(friction) ? std::max(friction, 0.0f) : 0.0f;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplySettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) {
        return;
    }
    // Set before Rebuild, so that the rebuild sees the new mode.
    isKinematic_ = kinematic;
    if (physics_ != nullptr) {
        physics_->Rebuild(*this);
    }
}

void Rigidbody::SetFreezeDelay(float seconds) {
    freezeDelay_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

Vec3 Rigidbody::Velocity() const {
    return body_ ? bullet::ToVec3(body_->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (body_ && !isKinematic_ && IsFinite(velocity)) {
        Wake();
        body_->setLinearVelocity(bullet::ToBt(velocity));
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    return body_ ? bullet::ToVec3(body_->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (body_ && !isKinematic_ && IsFinite(velocity)) {
        Wake();
        body_->setAngularVelocity(bullet::ToBt(velocity));
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!body_ || isKinematic_ || !IsFinite(force)) {
        return;
    }
    // Bullet scales forces and impulses by the inverse mass, which is 0 while the body is frozen,
    // so it has to thaw before the push.
    Wake();
    switch (mode) {
    case ForceMode::Force:
        // Bullet keeps the force for exactly the next step, then clears it.
        body_->applyCentralForce(bullet::ToBt(force));
        break;
    case ForceMode::Impulse:
        // Changes the velocity at once by impulse over mass: 10 on a mass of 2 adds 5.
        body_->applyCentralImpulse(bullet::ToBt(force));
        break;
    }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    if (body_) {
        // Only the rotation is applied, since a force has no position here. AddForce then does the
        // kinematic and finite checks.
        AddForce(bullet::ToVec3(body_->getWorldTransform().getBasis() * bullet::ToBt(force)), mode);
    }
}

void Rigidbody::OnEnable() {
    if (Physics* physics = engine().FindSubsystem<Physics>()) {
        physics->Register(*this);
    }
}

void Rigidbody::OnDisable() {
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
    }
}

void Rigidbody::ApplySettings() {
    if (!body_) {
        return;
    }
    const float step = physics_->FixedTimeStep();
    body_->setDamping(DampingFor(drag_, step), DampingFor(angularDrag_, step));
    body_->setRollingFriction(rollingFriction_);
    // Only Bullet's copy of the mass becomes 0; mass_ keeps its value for the next call made when
    // the body is neither kinematic nor frozen.
    if (isKinematic_ || frozen_) {
        body_->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (!colliders_.empty()) {
            body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        } else {
            // A body with no solid shape still falls; give it the inertia of a small ball.
            inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);
        }
        body_->setMassProps(mass_, inertia);
    }
    // Derives the world-space inertia from the values set above, so it must follow setMassProps.
    body_->updateInertiaTensor();
    // With the flag set, the world does not put its own gravity on the body.
    body_->setFlags(useGravity_ ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force using the current mass, so the mass has to be
    // set first.
    body_->setGravity(useGravity_ ? bullet::ToBt(physics_->Gravity()) : btVector3(0, 0, 0));
    if (frozen_) {
        // Nothing to integrate, and its bounds only change when it thaws.
        body_->forceActivationState(ISLAND_SLEEPING);
    } else {
        // Forced, so that a sleeping body takes up the changed settings.
        body_->activate(true);
    }
}

// Callers check body_ first; it is used here without a test.
void Rigidbody::Wake() {
    if (frozen_) {
        physics_->Thaw(*this);
    }
    body_->activate(true);
}

} // namespace engine
