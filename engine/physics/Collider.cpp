/*
 * Connects a collider's life and settings to the physics world. Enabling registers it, and from
 * then on physics_ is set, so a changed shape field has physics place the collider again; before
 * that, changes are only stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally OnDisable has already left the world; this covers teardown without it.
    if (physics_ != nullptr) {
        // Unregister would end the contacts with calls about a half-destroyed collider; Forget
        // just drops them.
        physics_->Forget(*this);
    }
}

void Collider::SetCenter(Vec3 center) {
    if (IsFinite(center)) {
        SetShapeField(center_, center);
    }
}

void Collider::SetTrigger(bool trigger) {
    SetShapeField(isTrigger_, trigger);
}

bool Collider::NavigationStatic() const {
    // Without an explicit setting the answer is worked out at each call.
    return navigationStatic_.value_or(GetComponent<Rigidbody>() == nullptr);
}

Vec3 Collider::WorldCenter() const {
    return transform().TransformPoint(center_);
}

void Collider::OnEnable() {
    if (Physics* physics = engine().FindSubsystem<Physics>()) {
        physics->Register(*this);
    }
}

void Collider::OnDisable() {
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
    }
}

Quat Collider::ShapeRotation() const {
    return transform().Rotation();
}

void Collider::ShapeChanged() {
    if (physics_ != nullptr) {
        physics_->Replace(*this);
    }
}

} // namespace engine
