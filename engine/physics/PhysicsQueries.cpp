// Ray casts against the physics world.

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionOwner.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/Rigidbody.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

namespace {
// The direction has unit length, so a distance along the ray is also a distance in world units.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    float length;
};

// Normalizes the direction and settles the length, or returns nothing when no ray can be cast. For
// example, direction (0, 0, 5) with maxDistance 10 becomes direction (0, 0, 1) and length 10: the
// size of the direction does not stretch the ray.
std::optional<Ray> MakeRay(Vec3 origin, Vec3 direction, float maxDistance,
                           const bullet::BulletWorld& world) {
    const float directionLength = glm::length(direction);
    // NaN needs its own tests, because it compares false with everything: a NaN distance would
    // pass `<= 0` and then be taken for an unlimited one below.
    if (!IsFinite(origin) || !IsFinite(direction) || directionLength < 1e-6f ||
        std::isnan(maxDistance) || maxDistance <= 0.0f) {
        return std::nullopt;
    }
    // An unlimited ray stops where the world ends.
    const float length = std::isfinite(maxDistance) ? maxDistance : world.Reach(origin);
    return Ray{origin, direction / directionLength, length};
}

// Walks the broadphase along one ray and tests the shapes it passes, on the layers asked for:
// keeping every hit, or only the nearest.
class RayQuery final : public btBroadphaseRayCallback {
public:
    RayQuery(const Ray& ray, LayerMask layers, bool nearestOnly)
        : origin_(bullet::ToBt(ray.origin))
        , direction_(bullet::ToBt(ray.direction))
        , length_(ray.length)
        , layers_(layers)
        , nearestOnly_(nearestOnly) {
        // What the broadphase's ray-box tests expect, as Bullet's own ray test sets it up.
        for (int axis = 0; axis < 3; ++axis) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero. The sign tells the box test which side of a box the ray meets first on that
            // axis. Direction (0, -1, 0) gives inverse (large, -1, large) and signs (0, 1, 0).
            m_rayDirectionInverse[axis] =
                direction_[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction_[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1 : 0;
        }
        m_lambda_max = length_;
    }

    void Run(btBroadphaseInterface& broadphase) {
        // The broadphase compares bounding boxes only and calls process() for its candidates; the
        // exact shape tests happen there.
        broadphase.rayTest(origin_, origin_ + direction_ * length_, *this);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!InMask(layers_, bullet::ObjectOf(object).Layer())) {
            return true;
        }
        const Rigidbody* body = bullet::BodyOf(object);
        // One body can hold several colliders as children of a compound shape. Child i belongs to
        // entry i of body->Colliders(), so the two lists must keep the same order, or hits would
        // be credited to the wrong collider.
        if (body != nullptr && object.getCollisionShape()->isCompound()) {
            const auto& compound = *static_cast<const btCompoundShape*>(object.getCollisionShape());
            for (int child = 0; child < compound.getNumChildShapes(); ++child) {
                Test(*compound.getChildShape(child),
                     object.getWorldTransform() * compound.getChildTransform(child), object,
                     body->Colliders()[static_cast<std::size_t>(child)]);
            }
        } else {
            // A body with a single plain shape has its collider at index 0; an object that belongs
            // to no body is looked up with -1.
            Test(*object.getCollisionShape(), object.getWorldTransform(), object,
                 bullet::ColliderOf(object, body != nullptr ? 0 : -1));
        }
        return true;
    }

    // Moves the hits out, so call it once, after Run().
    std::vector<RaycastHit> TakeHits() { return std::move(hits_); }

private:
    void Test(const btCollisionShape& shape, const btTransform& pose,
              const btCollisionObject& object, Collider* collider) {
        // In nearest mode the hit kept so far shortens the ray for later shapes. After a hit at 8,
        // the next shape is tested only up to 8, so one at 5 replaces it. The hit is replaced
        // below without comparing distances, which relies on CastRay honouring this reach.
        const float reach = nearestOnly_ && !hits_.empty() ? hits_.front().distance : length_;
        const auto hit = bullet::CastRay(shape, pose, object, origin_, direction_, reach);
        if (!hit) {
            return;
        }
        RaycastHit found{collider, &collider->gameObject(),
                         bullet::ToVec3(origin_ + direction_ * hit->distance),
                         bullet::ToVec3(hit->normal), hit->distance};
        if (nearestOnly_) {
            hits_.assign(1, found);
        } else {
            hits_.push_back(found);
        }
    }

    btVector3 origin_;
    btVector3 direction_;
    float length_;
    LayerMask layers_;
    bool nearestOnly_;
    std::vector<RaycastHit> hits_;
};
} // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers) const {
    const auto ray = MakeRay(origin, direction, maxDistance, *world_);
    if (!ray) {
        return std::nullopt;
    }
    // With nearestOnly set, the query holds at most one hit, so the first one is the answer.
    RayQuery query(*ray, layers, true);
    query.Run(*world_->World().getBroadphase());
    auto hits = query.TakeHits();
    return hits.empty() ? std::nullopt : std::optional<RaycastHit>(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask layers) const {
    const auto ray = MakeRay(origin, direction, maxDistance, *world_);
    if (!ray) {
        return {};
    }
    RayQuery query(*ray, layers, false);
    query.Run(*world_->World().getBroadphase());
    std::vector<RaycastHit> hits = query.TakeHits();
    // The broadphase visits objects in no useful order. Hits at equal distance are ordered by
    // order_, so that ties come out the same way each time.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->order_ < b.collider->order_;
    });
    // A mesh can meet a ray more than once; keep each collider's nearest hit.
    std::vector<RaycastHit> unique;
    // Because the hits are sorted, the first one seen for a collider is its nearest: A at 2, B at
    // 3, A at 5 leaves A at 2 and B at 3. The search is linear in the colliders kept, so the cost
    // grows with the square of their number.
    for (const RaycastHit& hit : hits) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const RaycastHit& kept) {
            return kept.collider == hit.collider;
        });
        if (!seen) {
            unique.push_back(hit);
        }
    }
    return unique;
}

} // namespace engine
