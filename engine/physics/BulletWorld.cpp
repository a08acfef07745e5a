#include "engine/physics/BulletWorld.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleBoxContact.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

namespace {
constexpr int kSolverIterations = 4;

struct GroupFilter {
    int group;
    int mask;
};

constexpr int kDynamicBit = 1 << 0;
constexpr int kKinematicBit = 1 << 1;
constexpr int kStaticBit = 1 << 2;
constexpr int kCharacterBit = 1 << 3;
constexpr int kTriggerBit = 1 << 4;

GroupFilter FilterOf(CollisionGroup group) {
    // Triggers pair with everything, so the broadphase tracks what may touch them.
    switch (group) {
    case CollisionGroup::DynamicBody:
        return {kDynamicBit,
                kDynamicBit | kKinematicBit | kStaticBit | kCharacterBit | kTriggerBit};
    case CollisionGroup::KinematicBody:
        return {kKinematicBit, kDynamicBit | kTriggerBit};
    case CollisionGroup::Static:
        return {kStaticBit, kDynamicBit | kTriggerBit};
    case CollisionGroup::Character:
        return {kCharacterBit, kDynamicBit | kTriggerBit};
    case CollisionGroup::Trigger:
        return {kTriggerBit,
                kDynamicBit | kKinematicBit | kStaticBit | kCharacterBit | kTriggerBit};
    }
    return {kStaticBit, kDynamicBit | kTriggerBit};
}

// Bullet fills pools of 4096 contact manifolds and pair algorithms up front (4 MB, every page
// written); a crowded arena uses a few hundred, and more come from the heap when a pool runs out.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

// Bullet's dispatcher, except that pairs with a trigger get no contact points: the engine tests
// those itself and only needs the broadphase to keep the pair.
class TriggerAwareDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return !BulletWorld::IsTrigger(*a) && !BulletWorld::IsTrigger(*b) &&
               btCollisionDispatcher::needsCollision(a, b);
    }
};

// Records only whether any contact point came out at or below zero distance.
class TouchResult final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        touching_ = touching_ || depth <= 0.0f;
    }
    bool Touching() const { return touching_; }

private:
    bool touching_ = false;
};

class CollectBodies final : public btBroadphaseAabbCallback {
public:
    explicit CollectBodies(std::vector<btRigidBody*>& found)
        : found_(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (btRigidBody* body = btRigidBody::upcast(object)) {
            found_.push_back(body);
        }
        return true;
    }

private:
    std::vector<btRigidBody*>& found_;
};

bool SameArticulation(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    const int articulation =
        BulletWorld::ArticulationOf(*static_cast<const btCollisionObject*>(a.m_clientObject));
    return articulation != 0 &&
           articulation == BulletWorld::ArticulationOf(
                               *static_cast<const btCollisionObject*>(b.m_clientObject));
}

// Bullet's own group and mask test, and no pairs between the parts of one articulation: the
// joints hold those together, and contacts between them would only keep the solver busy.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 &&
               !SameArticulation(*a, *b);
    }
};

class DropWithinArticulation final : public btOverlapCallback {
public:
    bool processOverlap(btBroadphasePair& pair) override {
        return SameArticulation(*pair.m_pProxy0, *pair.m_pProxy1);
    }
};

// Shapes whose bounds (margins included) are apart cannot touch; this spares the pair test for
// the parts of a body that lie away from the trigger.
bool BoundsOverlap(const PlacedShape& a, const PlacedShape& b) {
    btVector3 lowA;
    btVector3 highA;
    btVector3 lowB;
    btVector3 highB;
    a.shape->getAabb(a.pose, lowA, highA);
    b.shape->getAabb(b.pose, lowB, highB);
    return TestAabbAgainstAabb2(lowA, highA, lowB, highB);
}
} // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes()))
    , capsuleBox_(std::make_unique<CapsuleBoxContact::Maker>(false))
    , boxCapsule_(std::make_unique<CapsuleBoxContact::Maker>(true))
    , dispatcher_(std::make_unique<TriggerAwareDispatcher>(configuration_.get()))
    , pairFilter_(std::make_unique<PairFilter>())
    , broadphase_(std::make_unique<btDbvtBroadphase>())
    , solver_(std::make_unique<btSequentialImpulseConstraintSolver>())
    , world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    // Static objects are refreshed by hand when they move; refreshing every one of them each
    // step would cost time in proportion to the level's size.
    world_->setForceUpdateAllAabbs(false);
    dispatcher_->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                             capsuleBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                             boxCapsule_.get());
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Ragdolls are what the solver works on; these many iterations keep their joints together
    // as well as Bullet's default of ten, seen side by side, at less than half the cost.
    world_->getSolverInfo().m_numIterations = kSolverIterations;
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(btCollisionObject& object, CollisionGroup group) {
    const GroupFilter filter = FilterOf(group);
    world_->addCollisionObject(&object, filter.group, filter.mask);
}

void BulletWorld::Add(btRigidBody& body, CollisionGroup group) {
    const GroupFilter filter = FilterOf(group);
    world_->addRigidBody(&body, filter.group, filter.mask);
}

void BulletWorld::Remove(btCollisionObject& object) {
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void BulletWorld::UpdateBounds(btCollisionObject& object) {
    world_->updateSingleAabb(&object);
}

std::vector<btRigidBody*> BulletWorld::BodiesNear(const btCollisionObject& object) const {
    std::vector<btRigidBody*> found;
    if (object.getBroadphaseHandle() != nullptr) {
        CollectBodies collect(found);
        const btVector3 slack(0.05f, 0.05f, 0.05f);
        broadphase_->aabbTest(object.getBroadphaseHandle()->m_aabbMin - slack,
                              object.getBroadphaseHandle()->m_aabbMax + slack, collect);
    }
    return found;
}

void BulletWorld::SetArticulation(btCollisionObject& object, int articulation) {
    object.setUserIndex2(articulation);
}

int BulletWorld::ArticulationOf(const btCollisionObject& object) {
    // Bullet starts every object's user index at -1.
    return std::max(object.getUserIndex2(), 0);
}

void BulletWorld::DropPairsWithinArticulations() {
    DropWithinArticulation drop;
    world_->getPairCache()->processAllOverlappingPairs(&drop, dispatcher_.get());
}

void BulletWorld::SetGravity(Vec3 gravity) {
    world_->setGravity(ToBt(gravity));
}

bool BulletWorld::IsTrigger(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    return proxy != nullptr && (proxy->m_collisionFilterGroup & kTriggerBit) != 0;
}

std::vector<BulletWorld::ObjectPair> BulletWorld::TriggerPairs() const {
    std::vector<ObjectPair> found;
    const btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        if (((pair.m_pProxy0->m_collisionFilterGroup | pair.m_pProxy1->m_collisionFilterGroup) &
             kTriggerBit) != 0) {
            found.push_back(
                {static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                 static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)});
        }
    }
    return found;
}

bool BulletWorld::Touching(const PlacedShape& a, const PlacedShape& b) const {
    if (!BoundsOverlap(a, b)) {
        return false;
    }
    // The pairwise test Bullet's contactPairTest runs, on shapes that may be compound children.
    const btCollisionObjectWrapper first(nullptr, a.shape, a.object, a.pose, -1, -1);
    const btCollisionObjectWrapper second(nullptr, b.shape, b.object, b.pose, -1, -1);
    btCollisionAlgorithm* algorithm =
        dispatcher_->findAlgorithm(&first, &second, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) {
        return false;
    }
    TouchResult result(&first, &second);
    algorithm->processCollision(&first, &second, world_->getDispatchInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher_->freeCollisionAlgorithm(algorithm);
    return result.Touching();
}

float BulletWorld::Reach(Vec3 point) const {
    btVector3 low;
    btVector3 high;
    broadphase_->getBroadphaseAabb(low, high);
    const btVector3 from = ToBt(point);
    float farthest = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 at((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                           (corner & 4) ? high.z() : low.z());
        farthest = std::max(farthest, from.distance(at));
    }
    return farthest + 1.0f;
}

void BulletWorld::Step(float seconds) {
    // No sub-stepping: the engine runs its own fixed step and calls this once per step.
    world_->stepSimulation(seconds, 0);
}

} // namespace engine::bullet
