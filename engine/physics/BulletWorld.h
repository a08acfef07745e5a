#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>
#include <memory>
#include <utility>
#include <vector>

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
struct btOverlapFilterCallback;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine::bullet {

// Which Bullet pairs the engine lets the dynamics solver compute. Only dynamic bodies need
// contacts from Bullet itself: triggers and character controllers are queried by the engine
// (overlap tests, sweeps), so Bullet never pairs them with static geometry.
enum class CollisionGroup { DynamicBody, KinematicBody, Static, Character, Trigger };

// A shape where it is now: a collider's own, or one child of a rigid body's compound.
struct PlacedShape {
    const btCollisionShape* shape;
    const btCollisionObject* object;
    btTransform pose;
};

// The Bullet collision world and dynamics solver, owned in one place so they are torn down in
// the right order, and the low-level queries the engine makes of them.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    btDiscreteDynamicsWorld& World() const { return *world_; }
    btCollisionDispatcher& Dispatcher() const { return *dispatcher_; }

    void Add(btCollisionObject& object, CollisionGroup group);
    void Add(btRigidBody& body, CollisionGroup group);
    void Remove(btCollisionObject& object);
    // After moving a static object by hand: Bullet only refreshes moving bodies by itself.
    void UpdateBounds(btCollisionObject& object);
    // The rigid bodies whose bounds touch those of `object`, e.g. those resting on something
    // about to go.
    std::vector<btRigidBody*> BodiesNear(const btCollisionObject& object) const;

    void SetGravity(Vec3 gravity);
    void Step(float seconds);

    // Bodies of one articulation (the jointed parts of a ragdoll) never pair with each other;
    // 0 is none. A body that leaves an articulation must be added to the world afresh, so the
    // broadphase looks again for the pairs it was denied.
    static void SetArticulation(btCollisionObject& object, int articulation);
    static int ArticulationOf(const btCollisionObject& object);
    // Drops the pairs the broadphase made before their bodies joined one articulation.
    void DropPairsWithinArticulations();

    static bool IsTrigger(const btCollisionObject& object);
    using ObjectPair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    // The pairs of objects, one of them a trigger at least, whose bounds the broadphase found
    // overlapping (as of the last step, or since, for objects moved by hand): every trigger
    // contact is among them, along with pairs that no longer quite overlap.
    std::vector<ObjectPair> TriggerPairs() const;
    // Whether the two shapes overlap or touch.
    bool Touching(const PlacedShape& a, const PlacedShape& b) const;
    // Distance from `point` past which the world holds nothing.
    float Reach(Vec3 point) const;

private:
    std::unique_ptr<btCollisionConfiguration> configuration_;
    // The dispatcher's own makers of capsule and box contacts, in both orders.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> capsuleBox_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxCapsule_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    // Outlives the broadphase, whose pair cache asks it.
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

} // namespace engine::bullet
