#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;

namespace engine::bullet {

// Contacts between a capsule and a box, the pair a ragdoll's limbs make with the floor and the
// level's blocks, found directly rather than by Bullet's general convex test (its most costly
// part in a crowded arena). The capsule is a segment with a radius: its nearest points to the
// box are at its two ends and where the segment comes closest, and each of those within reach
// is a contact, so a limb lying on the floor rests on two points at once.
class CapsuleBoxContact final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& info,
                      const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                      bool boxFirst);
    CapsuleBoxContact(const CapsuleBoxContact&) = delete;
    CapsuleBoxContact& operator=(const CapsuleBoxContact&) = delete;
    ~CapsuleBoxContact() override;

    void processCollision(const btCollisionObjectWrapper* first,
                          const btCollisionObjectWrapper* second, const btDispatcherInfo& info,
                          btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Makes the algorithm for a capsule and a box, in that order or (`boxFirst`) the other.
    struct Maker final : btCollisionAlgorithmCreateFunc {
        explicit Maker(bool boxFirst) { m_swapped = boxFirst; }
        btCollisionAlgorithm*
        CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                 const btCollisionObjectWrapper* first,
                                 const btCollisionObjectWrapper* second) override;
    };

private:
    btPersistentManifold* manifold_ = nullptr;
    bool boxFirst_;
};

} // namespace engine::bullet
