/*
 * Each setter stores a checked value, then drops the live constraint through Reconnect, so a
 * changed setting works only once physics connects the joint anew. Enabling and disabling enter
 * and leave the physics world; outside it physics_ is null and settings are merely stored.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <algorithm>
#include <cmath>

namespace engine {

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
    }
}

void CharacterJoint::SetConnectedBody(Handle<Rigidbody> body) {
    connectedBody_ = body;
    hasPartner_ = static_cast<bool>(body);
    Reconnect();
}

void CharacterJoint::SetAnchor(Vec3 anchor) {
    if (IsFinite(anchor)) {
        anchor_ = anchor;
        Reconnect();
    }
}

void CharacterJoint::SetAxis(Vec3 axis) {
    // An axis of almost no length has no direction to normalize, so the previous one stays.
    if (IsFinite(axis) && glm::length(axis) > 1e-6f) {
        axis_ = glm::normalize(axis);
        Reconnect();
    }
}

void CharacterJoint::SetSwingLimit(float degrees) {
    if (std::isfinite(degrees)) {
        // Out-of-range angles are clamped, not refused: 200 becomes 180 and -5 becomes 0.
        swingLimit_ = std::clamp(degrees, 0.0f, 180.0f);
        Reconnect();
    }
}

void CharacterJoint::SetTwistLimit(float degrees) {
    if (std::isfinite(degrees)) {
        twistLimit_ = std::clamp(degrees, 0.0f, 180.0f);
        Reconnect();
    }
}

void CharacterJoint::OnEnable() {
    if (Physics* physics = engine().FindSubsystem<Physics>()) {
        physics->Register(*this);
    }
}

void CharacterJoint::OnDisable() {
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
    }
}

void CharacterJoint::Reconnect() {
    if (physics_ != nullptr) {
        physics_->Disconnect(*this);
    }
}

} // namespace engine
