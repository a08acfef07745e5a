// The fixed physics step: placing colliders, integrating bodies, reporting trigger contacts.

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionOwner.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {
// A long stall (a breakpoint, a slow load) must not make physics try to catch up for seconds.
constexpr int kMaxStepsPerFrame = 5;
// Frame times that are a whole number of steps in float arithmetic still count as whole.
constexpr double kStepTolerance = 1e-6;

// Slower than this a body counts as lying still, for freezing: a limb at rest on the floor
// still jitters under its joint, and one that creeps this slowly has stopped to the eye.
constexpr float kStillSpeed = 0.4f;
// In radians per second, as Bullet gives angular velocity; about 172 degrees per second.
constexpr float kStillSpin = 3.0f;

// How far a transform may differ from what physics last wrote before SyncBodies treats it as moved
// from outside. Without some slack, rounding in the transform hierarchy would count as a move and
// keep waking bodies.
constexpr float kTeleportDistance = 1e-4f;
// Compared with the dot product of two unit quaternions, which is the cosine of half the angle
// between them. This limit corresponds to a turn of roughly 0.16 degrees.
constexpr float kTeleportAlignment = 1.0f - 1e-6f;

// Counts the ancestors: 0 for a root, 1 for its child.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t != nullptr; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

// The motion a collider shares: its mover's object, or its own object when it is static.
const GameObject* MotionOwner(const Collider& collider, const GameObject* moverRoot) {
    // Two colliders with the same owner move as one, and CollectOverlaps reports no contact
    // between them.
    return moverRoot != nullptr ? moverRoot : &collider.gameObject();
}

// Bodies joined by joints, directly or through others, each set named by its member that
// registered first (so a ragdoll keeps its name while it stays whole); 0 for a lone body.
class JointedSets {
public:
    // The smaller root always becomes the parent, so a set's root is its lowest serial. Join(3, 5)
    // makes 3 the root; Join(5, 2) then puts 3 under 2, and all three are named 2.
    void Join(std::uint32_t a, std::uint32_t b) {
        const std::uint32_t rootA = Root(a);
        const std::uint32_t rootB = Root(b);
        if (rootA != rootB) {
            parent_[std::max(rootA, rootB)] = std::min(rootA, rootB);
        }
    }
    // Root() would add an unknown body as a set of its own, so membership is checked first.
    // Serials start at 1, which leaves 0 free to mean "no set".
    std::uint32_t Name(std::uint32_t body) { return parent_.contains(body) ? Root(body) : 0; }

private:
    std::uint32_t Root(std::uint32_t body) {
        // A body seen for the first time starts as its own root.
        std::uint32_t root = parent_.try_emplace(body, body).first->second;
        while (parent_[root] != root) {
            root = parent_[root];
        }
        // Points the body straight at its root, so that the next lookup is short.
        parent_[body] = root;
        return root;
    }

    std::unordered_map<std::uint32_t, std::uint32_t> parent_;
};

// Bullet's cone-twist constraint twists about the X axis of its frame, so the joint's axis has to
// be turned onto X.
btQuaternion RotationFromX(Vec3 axis) {
    return shortestArcQuat(btVector3(1.0f, 0.0f, 0.0f), bullet::ToBt(glm::normalize(axis)));
}
} // namespace

void Physics::StepPhysics(float scaledDelta) {
    // Written as a negated comparison so that a NaN delta is turned away too, before it can spoil
    // pending_ for good.
    if (!(scaledDelta > 0.0f)) {
        return;
    }
    // Time that does not fill a step is carried over to the next frame. With a step of 1/60 s, a
    // delta of 0.025 s runs one step and leaves about 0.0083 s; another 0.025 s then makes two
    // steps.
    pending_ += scaledDelta;
    int steps = 0;
    while (pending_ + kStepTolerance >= fixedStep_ && steps < kMaxStepsPerFrame) {
        FixedStep();
        pending_ -= fixedStep_;
        ++steps;
    }
    // The tolerance can leave a tiny negative remainder, which becomes 0. When the step limit was
    // reached, the excess is dropped down to a single step: a one-second stall runs five steps and
    // keeps 1/60 s of the remaining 0.92 s.
    pending_ = std::clamp(pending_, 0.0, static_cast<double>(fixedStep_));
}

// The order matters. Joints take their frames from the bodies' current poses, so the bodies must
// be synced before they connect. Write-back comes before the trigger sync, because triggers
// carried by bodies read their transforms. Overlaps are searched last, when both sides are where
// this step left them.
void Physics::FixedStep() {
    SyncColliders();
    SyncBodies();
    ConnectJoints();
    world_->Step(fixedStep_);
    WriteBackBodies();
    FreezeSettledBodies();
    SyncTriggers();
    contacts_.Update(FindTriggerOverlaps());
}

void Physics::SyncColliders() {
    // Every step, so that colliders re-parented since the last one move with their new mover.
    GroupByMover();
    for (Collider* collider : colliders_) {
        // A shape is built for one scale, so a changed scale means placing the collider afresh
        // instead of only moving it. A collider without an object of its own is skipped by the
        // pose sync, since a part of a body goes where the body goes.
        if (collider->transform().LossyScale() != collider->shapeScale_) {
            Place(*collider);
        } else if (collider->object_) {
            SyncPose(*collider);
        }
        ReportProblem(*collider);
    }
}

void Physics::SyncBodies() {
    for (Rigidbody* body : bodies_) {
        btRigidBody& rigid = *body->body_;
        const Transform& transform = body->transform();
        // A kinematic body is driven by its transform, so it takes the pose on each step and is
        // never compared with a written one.
        if (body->isKinematic_) {
            rigid.setWorldTransform(
                bullet::MakeTransform(transform.Position(), transform.Rotation()));
            continue;
        }
        // Something other than physics put the body somewhere else: take it there.
        const bool moved =
            glm::distance(transform.Position(), body->writtenPosition_) > kTeleportDistance ||
            std::abs(glm::dot(transform.Rotation(), body->writtenRotation_)) < kTeleportAlignment;
        if (moved) {
            // Thawing comes first, so that the body is free to move again when it is placed and
            // woken below. It also releases the bodies jointed to it, which would otherwise stay
            // fixed while this one is pulled away.
            if (body->frozen_) {
                Thaw(*body);
            }
            rigid.setWorldTransform(
                bullet::MakeTransform(transform.Position(), transform.Rotation()));
            // Bullet keeps a second pose for interpolation; left behind, it would still describe
            // the old place. The bounds are refreshed as well, so that the broadphase finds the
            // body where it is now.
            rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
            rigid.activate(true);
            world_->UpdateBounds(rigid);
            // Recorded so that the next step does not take this same move for a new one.
            body->writtenPosition_ = transform.Position();
            body->writtenRotation_ = transform.Rotation();
        }
    }
}

void Physics::WriteBackBodies() {
    // Parents first: moving a parent carries its children along.
    std::vector<std::pair<int, Rigidbody*>> moving;
    // Sleeping and frozen bodies have not moved, so their transforms are left alone.
    for (Rigidbody* body : bodies_) {
        if (!body->isKinematic_ && body->body_->isActive()) {
            moving.emplace_back(Depth(body->transform()), body);
        }
    }
    // If a child were written first, its parent's write would then carry it off its recorded pose,
    // and SyncBodies would see a teleport on the next step. The stable sort keeps bodies of equal
    // depth in the order of bodies_.
    std::stable_sort(moving.begin(), moving.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : moving) {
        const btTransform& pose = body->body_->getWorldTransform();
        Transform& transform = body->transform();
        transform.SetPositionAndRotation(bullet::ToVec3(pose.getOrigin()),
                                         bullet::ToQuat(pose.getRotation()));
        // Read back from the transform rather than copied from Bullet's pose, so that SyncBodies
        // later compares like with like and conversion rounding does not count as a move.
        body->writtenPosition_ = transform.Position();
        body->writtenRotation_ = transform.Rotation();
    }
}

// Works in two passes. The first updates each body's still time, freezes lone bodies and gathers a
// verdict per articulation; the second freezes the articulations in which every body agreed. One
// limb must not freeze while the rest still pulls on it.
void Physics::FreezeSettledBodies() {
    // A freeze delay of 0 means the body never freezes by itself.
    const auto mayFreeze = [](const Rigidbody& body) {
        return body.freezeDelay_ > 0.0f && !body.isKinematic_ && !body.frozen_;
    };
    settled_.clear();
    for (Rigidbody* body : bodies_) {
        const btRigidBody& rigid = *body->body_;
        const int articulation = bullet::BulletWorld::ArticulationOf(rigid);
        if (!mayFreeze(*body)) {
            // A jointed body that cannot freeze, being kinematic or without a delay, holds its
            // whole articulation back. One that is already frozen does not.
            if (articulation != 0 && !body->frozen_) {
                settled_[articulation] = false;
            }
            continue;
        }
        const bool still =
            !rigid.isActive() || (rigid.getLinearVelocity().length2() < kStillSpeed * kStillSpeed &&
                                  rigid.getAngularVelocity().length2() < kStillSpin * kStillSpin);
        // A single step above the limits starts the count again. With a delay of 0.5 s and steps
        // of 1/60 s, a body has to lie still for about 30 steps in a row.
        body->stillFor_ = still ? body->stillFor_ + fixedStep_ : 0.0f;
        const bool settled = body->stillFor_ >= body->freezeDelay_;
        if (articulation != 0) {
            // The first vote starts from true, and a false one sticks whatever the order of the
            // bodies, including a false set above by a member that cannot freeze.
            settled_.try_emplace(articulation, true).first->second &= settled;
        } else if (settled) {
            SetFrozen(*body, true);
        }
    }
    for (Rigidbody* body : bodies_) {
        const int articulation = bullet::BulletWorld::ArticulationOf(*body->body_);
        if (articulation != 0 && mayFreeze(*body) && settled_[articulation]) {
            SetFrozen(*body, true);
        }
    }
}

// Connecting waits until the step, so a joint that could not connect yet is simply tried again on
// the next one. Grouping follows once for all new joints together.
void Physics::ConnectJoints() {
    for (CharacterJoint* joint : joints_) {
        if (!joint->constraint_) {
            Connect(*joint);
        }
    }
    if (articulationsStale_) {
        GroupArticulations();
    }
}

void Physics::GroupArticulations() {
    articulationsStale_ = false;
    JointedSets sets;
    for (const CharacterJoint* joint : joints_) {
        // Only a joint between two bodies links them; one that holds a body to the world leaves
        // bodyB_ null and forms no articulation.
        if (joint->bodyA_ != nullptr && joint->bodyB_ != nullptr) {
            sets.Join(bullet::BodyOf(*joint->bodyA_)->serial_,
                      bullet::BodyOf(*joint->bodyB_)->serial_);
        }
    }
    bool joined = false;
    for (Rigidbody* body : bodies_) {
        btRigidBody& rigid = *body->body_;
        const int before = bullet::BulletWorld::ArticulationOf(rigid);
        const int now = static_cast<int>(sets.Name(body->serial_));
        if (now == before) {
            continue;
        }
        bullet::BulletWorld::SetArticulation(rigid, now);
        joined = joined || now != 0;
        // While the body had its old name, its pairs with that articulation's members were
        // dropped. Adding it to the world again lets them be found anew, so that former partners
        // can collide.
        if (before != 0) {
            ReAdd(*body);
        }
    }
    // Bodies that have just been grouped may already have pairs with each other from before, and
    // these have to go.
    if (joined) {
        world_->DropPairsWithinArticulations();
    }
}

// Builds the Bullet constraint from the joint's settings and the bodies' current poses, or returns
// with constraint_ still empty so that ConnectJoints tries again on the next step.
void Physics::Connect(CharacterJoint& joint) {
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody_.Get();
    // The joint had a partner that no longer resolves. Going on would take the null for "no
    // partner" and pin the body to the world instead.
    const bool lostPartner = other == nullptr && joint.hasPartner_;
    if (own == nullptr || own == other) {
        // An unconnected joint comes back here on every step, so the flag keeps the error to one
        // report.
        if (!joint.problemReported_) {
            joint.problemReported_ = true;
            engine_.ReportContentError("CharacterJoint on \"" + joint.transform().Path() + "\": " +
                                       (own == nullptr ? "needs a Rigidbody on its object"
                                                       : "cannot connect a body to itself") +
                                       "; it stays unconnected");
        }
        return;
    }
    // A body that is not registered with this world may still join, so this is not an error.
    if (own->physics_ != this || lostPartner || (other != nullptr && other->physics_ != this)) {
        return;
    }
    btRigidBody& bodyA = *own->body_;
    // Bullet's body pose holds no scale, so it is applied to the anchor here: anchor (0, 1, 0) on
    // an object of scale 2 becomes (0, 2, 0).
    const Vec3 anchor = joint.anchor_ * own->transform().LossyScale();
    const btTransform frameA(RotationFromX(joint.axis_), bullet::ToBt(anchor));
    std::unique_ptr<btConeTwistConstraint> constraint;
    if (other != nullptr) {
        btRigidBody& bodyB = *other->body_;
        // The same world frame as seen from body B, so the joint starts out satisfied in the
        // present pose. With A at x = 0, B at x = 3, no rotation and the anchor at x = 1, frame B
        // lies at x = -2.
        const btTransform frameB =
            bodyB.getWorldTransform().inverse() * bodyA.getWorldTransform() * frameA;
        constraint = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, frameB);
        joint.bodyB_ = &bodyB;
    } else {
        constraint = std::make_unique<btConeTwistConstraint>(bodyA, frameA);
    }
    const float swing = glm::radians(joint.swingLimit_);
    // Equal limits for both swing axes make a round cone. The settings are in degrees, while
    // Bullet expects radians.
    constraint->setLimit(swing, swing, glm::radians(joint.twistLimit_));
    // The flag turns off collisions between the two linked bodies. Bullet keeps only the raw
    // pointer; the joint owns the constraint, which must leave the world before it is destroyed.
    world_->World().addConstraint(constraint.get(), true);
    joint.bodyA_ = &bodyA;
    joint.constraint_ = std::move(constraint);
    articulationsStale_ = articulationsStale_ || joint.bodyB_ != nullptr;
}

void Physics::SyncTriggers() {
    // Triggers carried by bodies follow them to where this step left them.
    for (Collider* collider : colliders_) {
        // Static triggers have no mover and were already placed by SyncColliders; parts without an
        // object of their own follow their body.
        if (collider->IsTrigger() && collider->object_ && collider->moverRoot_ != nullptr) {
            SyncPose(*collider);
        }
    }
}

std::vector<TriggerContacts::Pair> Physics::FindTriggerOverlaps() const {
    std::vector<TriggerContacts::Pair> pairs;
    // The pair is copied, so the swap below only changes these locals. Afterwards `trigger` is a
    // trigger, and of two triggers it is the one with the lower order_.
    for (auto [trigger, other] : world_->TriggerPairs()) {
        // Two triggers meet once, as the one that joined first sees the other.
        if (!bullet::BulletWorld::IsTrigger(*trigger) ||
            (bullet::BulletWorld::IsTrigger(*other) &&
             bullet::ColliderOf(*other, -1)->order_ < bullet::ColliderOf(*trigger, -1)->order_)) {
            std::swap(trigger, other);
        }
        CollectOverlaps(*bullet::ColliderOf(*trigger, -1), *other, pairs);
    }
    return pairs;
}

void Physics::CollectOverlaps(Collider& trigger, const btCollisionObject& nearby,
                              std::vector<TriggerContacts::Pair>& pairs) const {
    // For a trigger with a mover this is the mover's object, so a trigger carried by a character
    // never reports that character's own colliders.
    const GameObject* triggerOwner = MotionOwner(trigger, trigger.moverRoot_);
    const auto consider = [&](Collider* other) {
        if (other == nullptr || other == &trigger) {
            return;
        }
        // Static colliders never report to each other; neither do parts of one moving thing.
        if ((trigger.moverRoot_ == nullptr && other->moverRoot_ == nullptr) ||
            MotionOwner(*other, other->moverRoot_) == triggerOwner) {
            return;
        }
        if (Touching(trigger, *other)) {
            // The lower order_ goes first whichever side is the trigger, so the same two colliders
            // give the same pair on every step.
            const bool triggerFirst = trigger.order_ < other->order_;
            pairs.push_back({TriggerContacts::KeyOf(trigger.order_, other->order_),
                             triggerFirst ? &trigger : other, triggerFirst ? other : &trigger});
        }
    };
    // The pair only says that the trigger is near the body as a whole, so each of its colliders is
    // tested and can make a contact of its own.
    if (const Rigidbody* body = bullet::BodyOf(nearby)) {
        for (Collider* part : body->Colliders()) {
            consider(part);
        }
    } else {
        consider(bullet::ColliderOf(nearby, -1));
    }
}

bool Physics::Touching(const Collider& a, const Collider& b) const {
    return world_->Touching(Placed(a), Placed(b));
}

bullet::PlacedShape Physics::Placed(const Collider& collider) {
    // The shape and object pointers are borrowed from the collider, so the result must not outlive
    // them.
    if (collider.object_) {
        return {collider.shape_.get(), collider.object_.get(),
                collider.object_->getWorldTransform()};
    }
    // A collider without its own object is part of a body, so host_ has to be set here. Its pose
    // is the body's, shifted by the scaled centre: centre (0, 1, 0) at scale 2 on an unrotated
    // body at (5, 0, 0) ends up at (5, 2, 0).
    const btRigidBody& body = *collider.host_->body_;
    const btTransform offset(btQuaternion::getIdentity(),
                             bullet::ToBt(collider.Center() * collider.shapeScale_));
    return {collider.shape_.get(), &body, body.getWorldTransform() * offset};
}

} // namespace engine
