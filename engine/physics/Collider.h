#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/TriangleMesh.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Physics;
class Rigidbody;

// A solid or trigger volume that follows its object's transform: position, rotation and scale,
// also when they change at run time. A solid collider on an object with an enabled Rigidbody
// moves with that body; any other collider is placed where its transform is at each physics
// step (and whenever whatever moves it asks, see Physics::SyncTransforms).
class Collider : public Component {
public:
    Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    // Offset of the shape's centre from the object's origin, in the object's axes and scale.
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    // Nothing collides with a trigger; it reports contacts instead. Rays hit it all the same.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Whether navigation may bake this collider as level geometry. Colliders default to yes,
    // those with a Rigidbody on their object to no; content sets it either way.
    bool NavigationStatic() const;
    void SetNavigationStatic(bool navigationStatic) { navigationStatic_ = navigationStatic; }
    // The rigid body this collider is part of, or null.
    Rigidbody* AttachedRigidbody() const { return host_; }
    // Whether the collider is in the physics world now: enabled, active and of a valid size.
    bool InWorld() const { return shape_ != nullptr && (host_ != nullptr || object_ != nullptr); }
    Vec3 WorldCenter() const;

    // The collider's surface in world space, for baking navigation meshes.
    virtual void AppendTriangles(TriangleMesh& mesh) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // How physics may use the shape: any way, only as still level geometry, or only as a
    // controller's own capsule.
    enum class Role { Primitive, StaticMesh, Controller };
    virtual Role PhysicsRole() const { return Role::Primitive; }
    // The shape at world scale `scale` (positive in every axis), centred on its own origin; null
    // when the scale flattens it.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const = 0;
    // Why the authored settings cannot make a shape; empty when they can.
    virtual std::string ContentProblem() const = 0;
    // Rotation of the shape in the world: the object's, unless the shape keeps upright.
    virtual Quat ShapeRotation() const;
    // To be called after the authored size changed.
    void ShapeChanged();
    // Sets a field the shape is built from and rebuilds it when the value changed.
    template <class T>
    void SetShapeField(T& field, T value) {
        if (field != value) {
            field = value;
            ShapeChanged();
        }
    }

    Physics* physics() const { return physics_; }
    btCollisionObject* CollisionObject() const { return object_.get(); }

private:
    friend class Physics;

    Vec3 center_{0.0f};
    bool isTrigger_ = false;
    std::optional<bool> navigationStatic_;

    // Physics' bookkeeping while the collider is registered.
    Physics* physics_ = nullptr;
    // Order of first registration; keeps contact reports in a stable order.
    std::uint32_t order_ = 0;
    std::unique_ptr<btCollisionShape> shape_;
    Vec3 shapeScale_{0.0f};
    // Own collision object, when not part of a rigid body.
    std::unique_ptr<btCollisionObject> object_;
    Rigidbody* host_ = nullptr;
    // The object whose motion this collider shares (body, controller, agent), or null if static.
    const GameObject* moverRoot_ = nullptr;
    // Why the collider is left out, if it is; and what content was last told.
    std::string problem_;
    std::string reportedProblem_;
};

} // namespace engine
