/*
 * Moves an upright capsule through the Bullet world by displacement rather than by forces. Move
 * wraps the world and its own collision object in a BulletCapsuleWorld, whose sweep and
 * penetration queries SolveCharacterMotion works with, and both queries leave it to Blocks to say
 * what counts as an obstacle. The result then goes to the transform, the collision object, the
 * broadphase bounds and the motion record, in that order. grounded_ carries over from one Move to
 * the next, and Velocity is worked out from the displacement Record sums over a frame.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/CollisionOwner.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveShapes.h"
#include "engine/physics/SizeText.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

namespace {
// Whether the character should run into `other`: solid things outside its own hierarchy.
bool Blocks(const btCollisionObject& self, const Transform& owner, const btCollisionObject& other) {
    if (&other == &self || !other.hasContactResponse()) {
        return false;
    }
    const Transform& hit = bullet::ObjectOf(other).transform();
    return &hit != &owner && !hit.IsChildOf(owner);
}

class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btCollisionObject& self, const Transform& owner, const btVector3& from,
                  const btVector3& to)
        : ClosestConvexResultCallback(from, to)
        , self_(self)
        , owner_(owner)
        , direction_((to - from).normalized()) {}

    // Replaces Bullet's group and mask test altogether, so Blocks alone picks the objects to sweep
    // against, whatever groups they were added with.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(self_, owner_, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = bullet::WorldNormal(*result.m_hitCollisionObject,
                                                     result.m_hitNormalLocal, normalInWorldSpace);
        // Surfaces the capsule moves along or away from do not stop it.
        if (normal.dot(direction_) > -1e-3f) {
            // Leaving the closest fraction as it is drops this hit without shortening the sweep,
            // so a blocking surface farther on can still be found.
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btCollisionObject& self_;
    const Transform& owner_;
    btVector3 direction_;
};

// Keeps the one deepest contact instead of summing them, so in a corner a single test may push the
// capsule clear of only one of the surfaces.
class DeepestPenetration final : public btCollisionWorld::ContactResultCallback {
public:
    DeepestPenetration(const btCollisionObject& self, const Transform& owner)
        : self_(self)
        , owner_(owner) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(self_, owner_, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative where shapes overlap: -0.02 is a depth of 0.02. As
        // deepest_ starts at 0, points that are merely near are passed over, and with no overlap
        // Push stays zero.
        const float depth = -point.getDistance();
        if (depth > deepest_) {
            deepest_ = depth;
            // The normal on the second object points towards the first.
            const btVector3 out = first->getCollisionObject() == &self_ ? point.m_normalWorldOnB
                                                                        : -point.m_normalWorldOnB;
            push_ = bullet::ToVec3(out) * depth;
        }
        return 0.0f;
    }

    Vec3 Push() const { return push_; }

private:
    const btCollisionObject& self_;
    const Transform& owner_;
    float deepest_ = 0.0f;
    Vec3 push_{0.0f};
};

class BulletCapsuleWorld final : public CapsuleWorld {
public:
    // The object's shape must be convex, since the static_cast does not check it. Everything is
    // held by reference, so the adapter must not outlive the object or its shape; Move builds one
    // for each call.
    BulletCapsuleWorld(btCollisionWorld& world, btCollisionObject& self, const Transform& owner)
        : world_(world)
        , self_(self)
        , shape_(*static_cast<const btConvexShape*>(self.getCollisionShape()))
        , owner_(owner) {}

    std::optional<Contact> Sweep(Vec3 from, Vec3 direction, float distance) const override {
        const btTransform start = bullet::MakeTransform(from, kIdentityRotation);
        const btTransform end =
            bullet::MakeTransform(from + direction * distance, kIdentityRotation);
        SweepCallback callback(self_, owner_, start.getOrigin(), end.getOrigin());
        world_.convexSweepTest(&shape_, start, end, callback);
        if (!callback.hasHit()) {
            return std::nullopt;
        }
        // The fraction is of the whole stretch: a hit at 0.25 of a sweep of 2 is 0.5 away. This is
        // a true distance only if `direction` has unit length.
        return Contact{callback.m_closestHitFraction * distance,
                       bullet::ToVec3(callback.m_hitNormalWorld.safeNormalize())};
    }

    Vec3 Penetration(Vec3 at) const override {
        // contactTest takes the pose from the object itself, so this const query really moves it
        // and leaves it at `at`. Move sets the final pose once the solving is done.
        self_.setWorldTransform(bullet::MakeTransform(at, kIdentityRotation));
        DeepestPenetration callback(self_, owner_);
        world_.contactTest(&self_, callback);
        return callback.Push();
    }

private:
    btCollisionWorld& world_;
    btCollisionObject& self_;
    const btConvexShape& shape_;
    const Transform& owner_;
};
} // namespace

void CharacterController::SetRadius(float radius) {
    SetShapeField(radius_, radius);
}

void CharacterController::SetHeight(float height) {
    SetShapeField(height_, height);
}

void CharacterController::SetStepOffset(float stepOffset) {
    // A NaN or infinite value is ignored and the last offset kept; a negative one becomes 0.
    if (std::isfinite(stepOffset)) {
        stepOffset_ = std::max(stepOffset, 0.0f);
    }
}

void CharacterController::SetSlopeLimit(float degrees) {
    if (std::isfinite(degrees)) {
        slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f);
    }
}

void CharacterController::Move(Vec3 motion) {
    btCollisionObject* self = CollisionObject();
    // A NaN or infinite motion would end up in the transform and spoil each later move, so it is
    // dropped whole, leaving grounded_ and the recorded motion as they were.
    if (self == nullptr || !IsFinite(motion)) {
        return;
    }
    const Vec3 start = WorldCenter();
    BulletCapsuleWorld world(physics()->Bullet().World(), *self, transform());
    // The slope limit is passed as a cosine, so a steeper limit is a smaller number: 60 degrees
    // gives 0.5.
    const MotionLimits limits{stepOffset_, std::cos(glm::radians(slopeLimit_))};
    const MotionResult result = SolveCharacterMotion(world, start, motion, limits, grounded_);

    grounded_ = result.grounded;
    const Vec3 displacement = result.position - start;
    transform().Translate(displacement);
    // WorldCenter has to be read again after Translate to give the new place. The pose is set even
    // when the displacement is zero, because Penetration may have left the object elsewhere.
    self->setWorldTransform(bullet::MakeTransform(WorldCenter(), kIdentityRotation));
    physics()->Bullet().UpdateBounds(*self);
    Record(displacement);
}

Vec3 CharacterController::Velocity() const {
    const Time& time = engine().time();
    // The previous frame counts too, so a caller that asks before this frame's Move still gets a
    // velocity. After a Move in frame 10, frames 10 and 11 report it and frame 12 reports zero.
    const bool recent =
        recent_.frame == time.FrameCount() || recent_.frame + 1 == time.FrameCount();
    if (!recent || recent_.seconds <= 0.0f) {
        return Vec3(0.0f);
    }
    return recent_.displacement / recent_.seconds;
}

void CharacterController::Record(Vec3 displacement) {
    const Time& time = engine().time();
    // The first move of a frame starts a new sum and later ones add to it: moves of 0.1 and 0.2
    // along X in a frame of 0.1 seconds give a velocity of 3.
    if (recent_.frame != time.FrameCount()) {
        recent_ = FrameMotion{time.FrameCount(), Vec3(0.0f), time.DeltaTime()};
    }
    recent_.displacement += displacement;
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(Vec3 scale) const {
    const float radius = radius_ * std::max(scale.x, scale.z);
    // The height never drops below two radii, the least a capsule can have: radius 0.5 and height
    // 1.5 at scale (2, 1, 1) give radius 1 and height 2.
    const float height = std::max(height_ * scale.y, 2.0f * radius);
    if (radius <= 0.0f || height <= 0.0f) {
        return nullptr;
    }
    return bullet::MakeCapsuleShape(radius, height, bullet::Axis::Y);
}

std::string CharacterController::ContentProblem() const {
    const std::string radius = NotPositive("radius", radius_);
    return radius.empty() ? NotPositive("height", height_) : radius;
}

} // namespace engine
