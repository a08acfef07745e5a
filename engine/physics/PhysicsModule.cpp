/*
 * Makes the physics world part of the engine and exposes its components to content under string
 * names. InstallPhysics adds the Physics subsystem, then fills the component registry, tying each
 * property name to the setter that receives its value. Collider types pass through
 * RegisterCollider, which binds the properties they share and hands the builder back so that the
 * type's own can be chained on. Rigidbody and CharacterJoint are registered directly, as they take
 * none of the collider properties.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// Returns the builder rather than nothing, so that a caller can go on adding properties that only
// T has. The shared setters are members of Collider, so T has to derive from it.
template <class T>
ComponentTypeBuilder<T> RegisterCollider(ComponentRegistry& registry, std::string name) {
    auto type = registry.Register<T>(std::move(name));
    // The type of `type` depends on T, so the `template` keyword is needed for the compiler to
    // read `<Vec3>` as template arguments and not as a comparison.
    type.template Property<Vec3>("center", &Collider::SetCenter)
        .template Property<bool>("isTrigger", &Collider::SetTrigger)
        .template Property<bool>("navigationStatic", &Collider::SetNavigationStatic);
    return type;
}
} // namespace

void InstallPhysics(Engine& engine) {
    engine.AddSubsystem<Physics>(engine);
    ComponentRegistry& registry = engine.GetSubsystem<engine::ComponentRegistry>();

    RegisterCollider<BoxCollider>(registry, "BoxCollider").Property("size", &BoxCollider::SetSize);
    RegisterCollider<SphereCollider>(registry, "SphereCollider")
        .Property("radius", &SphereCollider::SetRadius);
    RegisterCollider<CapsuleCollider>(registry, "CapsuleCollider")
        .Property("radius", &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::SetDirectionIndex);
    RegisterCollider<MeshCollider>(registry, "MeshCollider")
        .Property("vertices", &MeshCollider::SetVertices)
        .Property("indices", &MeshCollider::SetIndices);
    // The character controller is registered as a collider too, so content can also set its
    // center, isTrigger and navigationStatic.
    RegisterCollider<CharacterController>(registry, "CharacterController")
        .Property("radius", &CharacterController::SetRadius)
        .Property("height", &CharacterController::SetHeight)
        .Property("stepOffset", &CharacterController::SetStepOffset)
        .Property("slopeLimit", &CharacterController::SetSlopeLimit);

    registry.Register<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::SetAngularDrag)
        .Property("rollingFriction", &Rigidbody::SetRollingFriction)
        .Property("useGravity", &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::SetKinematic)
        .Property("freezeDelay", &Rigidbody::SetFreezeDelay);
    registry.Register<CharacterJoint>("CharacterJoint")
        .Property("connectedBody", &CharacterJoint::SetConnectedBody)
        .Property("anchor", &CharacterJoint::SetAnchor)
        .Property("axis", &CharacterJoint::SetAxis)
        .Property("swingLimit", &CharacterJoint::SetSwingLimit)
        .Property("twistLimit", &CharacterJoint::SetTwistLimit);
}

} // namespace engine
