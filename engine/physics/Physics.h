#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class btCollisionObject;

namespace engine {

class CharacterJoint;
class Collider;
class Engine;
class GameObject;
class Rigidbody;

namespace bullet {
class BulletWorld;
struct PlacedShape;
} // namespace bullet

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The physics world on Bullet. It runs at a fixed step in scaled time (so nothing moves and no
// contact is reported while the time scale is 0): each step places the colliders where their
// transforms are, integrates the rigid bodies, writes them back to their objects and reports
// trigger contacts. Between steps it answers ray casts.
class Physics final : public Subsystem {
public:
    explicit Physics(Engine& engine);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics() override;

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    float FixedTimeStep() const { return fixedStep_; }
    void SetFixedTimeStep(float seconds);

    // The nearest collider on the ray, triggers included, among the layers in `layers`.
    // A zero or non-finite direction hits nothing.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                      LayerMask layers = kDefaultRaycastLayers) const;
    // Every collider on the ray, nearest first, each once.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                       LayerMask layers = kDefaultRaycastLayers) const;

    // Places the colliders of `object` and its children where their transforms are now, for
    // whatever moves objects between steps (navigation agents). For a mover this reads the
    // colliders it carries from a cache kept since the last step or collider change, rather
    // than walking its hierarchy; a collider re-parented under it since then follows at the
    // next step.
    void SyncTransforms(GameObject& object);
    // What moves its object (rigid bodies, character controllers, navigation agents) says so:
    // trigger contacts are only reported where at least one side moves.
    void AddMover(const GameObject& object);
    void RemoveMover(const GameObject& object);
    // The nearest of `object` and its ancestors that something moves, or null.
    const GameObject* MoverOf(const GameObject& object) const;

    // Colliders registered now, in the order they joined.
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    void StepPhysics(float scaledDelta) override;

    // The physics components join and leave through these.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // After a collider's size, centre or trigger flag changed.
    void Replace(Collider& collider);
    // A collider going away during teardown: out of the world without contact calls.
    void Forget(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A body going away during teardown, while its object's other components may be gone.
    void Forget(Rigidbody& body);
    // After a body's kind (kinematic or dynamic) changed.
    void Rebuild(Rigidbody& body);
    // A frozen body moves again, and with it the rest of its articulation.
    void Thaw(Rigidbody& body);
    void Register(CharacterJoint& joint);
    void Unregister(CharacterJoint& joint);
    // Drops the joint's constraint; the next step connects it again with its current settings.
    void Disconnect(CharacterJoint& joint);

    bullet::BulletWorld& Bullet() const { return *world_; }

private:
    void FixedStep();
    void SyncColliders();
    void SyncBodies();
    void ConnectJoints();
    void Connect(CharacterJoint& joint);
    // Marks every body with the articulation its joints make it part of.
    void GroupArticulations();
    void WriteBackBodies();
    void FreezeSettledBodies();
    void SetFrozen(Rigidbody& body, bool frozen);
    void WakeBodiesNear(const btCollisionObject& object);
    void SyncTriggers();
    std::vector<TriggerContacts::Pair> FindTriggerOverlaps() const;
    // The contacts `trigger` makes with the collider, or parts of the body, of `nearby`.
    void CollectOverlaps(Collider& trigger, const btCollisionObject& nearby,
                         std::vector<TriggerContacts::Pair>& pairs) const;
    bool Touching(const Collider& a, const Collider& b) const;
    static bullet::PlacedShape Placed(const Collider& collider);

    void Leave(Collider& collider);
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    bool BuildShape(Collider& collider);
    void ReportProblem(Collider& collider);
    void PlaceAlone(Collider& collider);
    void SyncPose(Collider& collider);
    // Finds each collider's nearest mover and files it with every mover above it.
    void GroupByMover();
    Rigidbody* HostFor(const Collider& collider) const;
    void RebuildBody(Rigidbody& body);
    // Flags, mass and collision group for what the body is now: kinematic, frozen or dynamic.
    void ApplyKind(Rigidbody& body);
    void AddToWorld(Rigidbody& body);
    void ReAdd(Rigidbody& body);
    void ReplaceCollidersOf(const GameObject& object);
    void DisconnectJointsOf(const Rigidbody& body);

    Engine& engine_;
    std::unique_ptr<bullet::BulletWorld> world_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    float fixedStep_ = 1.0f / 60.0f;
    double pending_ = 0.0;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<CharacterJoint*> joints_;
    struct Mover {
        int claims = 0;
        // The colliders at or below the mover's object, as last grouped.
        std::vector<Collider*> carried;
    };
    std::unordered_map<const GameObject*, Mover> movers_;
    // Colliders or movers came or went since the colliders were last grouped.
    bool groupsStale_ = true;
    std::uint32_t nextOrder_ = 1;
    std::uint32_t nextBodySerial_ = 1;
    // Joints between two bodies came or went since the articulations were last grouped.
    bool articulationsStale_ = false;
    // Per articulation, during a step: whether all of its bodies may freeze.
    std::unordered_map<int, bool> settled_;
    TriggerContacts contacts_;
};

} // namespace engine
