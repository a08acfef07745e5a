// Ray casts against the physics world.

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionOwner.h"
#include "engine/physics/Physics.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

namespace {
struct Ray {
    Vec3 origin;
    Vec3 direction;
    float length;
};

std::optional<Ray> MakeRay(Vec3 origin, Vec3 direction, float maxDistance,
                           const bullet::BulletWorld& world) {
    const float directionLength = glm::length(direction);
    if (!IsFinite(origin) || !IsFinite(direction) || directionLength < 1e-6f ||
        std::isnan(maxDistance) || maxDistance <= 0.0f) {
        return std::nullopt;
    }
    // An unlimited ray stops where the world ends, which keeps Bullet's fractions precise.
    return Ray{origin, direction / directionLength, std::min(maxDistance, world.Reach(origin))};
}

// Collects the hits of one ray on the layers asked for: all of them, or only the nearest.
class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        const btCollisionObject* object;
        int childIndex;
        float fraction;
        btVector3 normal;
    };

    RayHits(LayerMask layers, bool nearestOnly)
        : layers_(layers)
        , nearestOnly_(nearestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return InMask(layers_, bullet::ObjectOf(*object).Layer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = bullet::WorldNormal(*result.m_collisionObject,
                                                     result.m_hitNormalLocal, normalInWorldSpace);
        const int child =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        const Hit hit{result.m_collisionObject, child, result.m_hitFraction, normal};
        m_collisionObject = result.m_collisionObject;
        if (!nearestOnly_) {
            hits_.push_back(hit);
            return m_closestHitFraction;
        }
        if (!hits_.empty() && result.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        // Bullet skips candidates beyond the nearest fraction so far.
        m_closestHitFraction = result.m_hitFraction;
        hits_.assign(1, hit);
        return result.m_hitFraction;
    }

    const std::vector<Hit>& Hits() const { return hits_; }

private:
    LayerMask layers_;
    bool nearestOnly_;
    std::vector<Hit> hits_;
};

std::vector<RayHits::Hit> Cast(const bullet::BulletWorld& world, const Ray& ray, LayerMask layers,
                               bool nearestOnly) {
    RayHits callback(layers, nearestOnly);
    world.World().rayTest(bullet::ToBt(ray.origin),
                          bullet::ToBt(ray.origin + ray.direction * ray.length), callback);
    return callback.Hits();
}

std::optional<RaycastHit> ToRaycastHit(const RayHits::Hit& hit, const Ray& ray) {
    Collider* collider = bullet::ColliderOf(*hit.object, hit.childIndex);
    if (collider == nullptr) {
        return std::nullopt;
    }
    const float distance = hit.fraction * ray.length;
    return RaycastHit{collider, &collider->gameObject(), ray.origin + ray.direction * distance,
                      bullet::ToVec3(hit.normal), distance};
}
} // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers) const {
    const auto ray = MakeRay(origin, direction, maxDistance, *world_);
    if (!ray) {
        return std::nullopt;
    }
    const auto hits = Cast(*world_, *ray, layers, true);
    return hits.empty() ? std::nullopt : ToRaycastHit(hits.front(), *ray);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask layers) const {
    std::vector<RaycastHit> hits;
    const auto ray = MakeRay(origin, direction, maxDistance, *world_);
    if (!ray) {
        return hits;
    }
    for (const RayHits::Hit& raw : Cast(*world_, *ray, layers, false)) {
        if (const auto hit = ToRaycastHit(raw, *ray)) {
            hits.push_back(*hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->order_ < b.collider->order_;
    });
    // A mesh or a body's compound can report one collider several times; keep the nearest.
    std::vector<RaycastHit> unique;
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
