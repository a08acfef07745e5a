/*
 * Keeps Bullet's world in step with the engine's colliders, rigid bodies and joints. A registered
 * collider gets a shape, then either becomes part of the Rigidbody on its object or receives a
 * collision object of its own; a change unplaces it and places it again. Bodies leave the world
 * while their shape or kind changes and are then added back. Objects that carry colliders along
 * are counted as movers, and the colliders under them are grouped only when a stale grouping is
 * next needed.
 */
#include "engine/physics/Physics.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionOwner.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
// Scale is left out, as a Bullet pose is only position and rotation; shapes are built at their
// scale instead.
btTransform PoseOf(const Transform& transform) {
    return bullet::MakeTransform(transform.Position(), transform.Rotation());
}
} // namespace

Physics::Physics(Engine& engine)
    : engine_(engine)
    , world_(std::make_unique<bullet::BulletWorld>()) {
    world_->SetGravity(gravity_);
}

Physics::~Physics() {
    // Components outliving the world (they normally leave first) must not reach back into it.
    for (CharacterJoint* joint : joints_) {
        // Joints go first, because their constraints refer to the bodies removed below.
        Disconnect(*joint);
        joint->physics_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        // Must come before the bodies are removed: taking a part off its host rebuilds the host
        // and adds it to the world again.
        Unplace(*collider);
        collider->physics_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        world_->Remove(*body->body_);
        body->physics_ = nullptr;
    }
}

void Physics::SetGravity(Vec3 gravity) {
    if (!IsFinite(gravity)) {
        return;
    }
    gravity_ = gravity;
    world_->SetGravity(gravity);
    for (Rigidbody* body : bodies_) {
        body->ApplySettings();
    }
}

void Physics::SetFixedTimeStep(float seconds) {
    // The negated comparison also refuses NaN, which fails every ordering test; infinity passes it
    // and is caught by the second check.
    if (!(seconds > 1e-4f) || !std::isfinite(seconds)) {
        return;
    }
    fixedStep_ = seconds;
    for (Rigidbody* body : bodies_) {
        body->ApplySettings();
    }
}

void Physics::AddMover(const GameObject& object) {
    // Claims are counted because a Rigidbody and a controller on the same object each make one.
    // With two claims, the first RemoveMover leaves one and the object stays a mover.
    ++movers_[&object].claims;
    groupsStale_ = true;
}

void Physics::RemoveMover(const GameObject& object) {
    if (auto it = movers_.find(&object); it != movers_.end() && --it->second.claims <= 0) {
        movers_.erase(it);
        groupsStale_ = true;
    }
}

const GameObject* Physics::MoverOf(const GameObject& object) const {
    // The search starts at the object itself and goes up, so the nearest mover wins.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        if (movers_.contains(&t->gameObject())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

void Physics::SyncTransforms(GameObject& object) {
    const auto mover = movers_.find(&object);
    // An object that is no mover has no prepared list, so its children are searched. That search
    // also finds colliders that are not registered, hence the check of physics_.
    if (mover == movers_.end()) {
        for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
            if (collider->physics_ == this && collider->object_) {
                SyncPose(*collider);
            }
        }
        return;
    }
    if (groupsStale_) {
        GroupByMover();
    }
    for (Collider* collider : mover->second.carried) {
        // Colliders without an object of their own are parts of a body, or were left out, and have
        // no separate pose to set.
        if (collider->object_) {
            SyncPose(*collider);
        }
    }
}

void Physics::GroupByMover() {
    for (auto& entry : movers_) {
        entry.second.carried.clear();
    }
    for (Collider* collider : colliders_) {
        collider->moverRoot_ = nullptr;
        // The walk goes on past the first mover, so a collider under nested movers is carried by
        // each of them. For a controller standing under a moving body, its capsule is in both
        // lists, while moverRoot_ is the controller, the nearer one.
        for (const Transform* t = &collider->transform(); t != nullptr; t = t->Parent()) {
            if (const auto mover = movers_.find(&t->gameObject()); mover != movers_.end()) {
                mover->second.carried.push_back(collider);
                if (collider->moverRoot_ == nullptr) {
                    collider->moverRoot_ = mover->first;
                }
            }
        }
    }
    groupsStale_ = false;
}

// Colliders

void Physics::Register(Collider& collider) {
    if (collider.physics_ == this) {
        return;
    }
    collider.physics_ = this;
    // Zero means never registered. A collider that is disabled and enabled again keeps its number.
    if (collider.order_ == 0) {
        collider.order_ = nextOrder_++;
    }
    colliders_.push_back(&collider);
    groupsStale_ = true;
    if (collider.PhysicsRole() == Collider::Role::Controller) {
        AddMover(collider.gameObject());
    }
    Place(collider);
}

void Physics::Unregister(Collider& collider) {
    if (collider.physics_ == this) {
        Leave(collider);
        // Told last: the calls may touch the world, which no longer holds the collider.
        contacts_.End(collider);
    }
}

void Physics::Forget(Collider& collider) {
    Leave(collider);
    contacts_.Drop(collider);
}

void Physics::Leave(Collider& collider) {
    if (collider.PhysicsRole() == Collider::Role::Controller) {
        RemoveMover(collider.gameObject());
    }
    Unplace(collider);
    std::erase(colliders_, &collider);
    groupsStale_ = true;
    collider.physics_ = nullptr;
}

void Physics::Replace(Collider& collider) {
    Place(collider);
}

void Physics::Place(Collider& collider) {
    // The old placement must go first: BuildShape frees the old shape, to which the collision
    // object or host body would still point. If no shape can be built, the collider stays
    // registered but out of the world until it is placed again.
    Unplace(collider);
    if (!BuildShape(collider)) {
        return;
    }
    if (Rigidbody* host = HostFor(collider)) {
        collider.host_ = host;
        host->colliders_.push_back(&collider);
        RebuildBody(*host);
    } else {
        PlaceAlone(collider);
    }
}

void Physics::Unplace(Collider& collider) {
    if (collider.object_) {
        // Neighbours are looked up while the object still has its place in the world.
        WakeBodiesNear(*collider.object_);
        world_->Remove(*collider.object_);
        collider.object_.reset();
    }
    if (Rigidbody* host = std::exchange(collider.host_, nullptr)) {
        WakeBodiesNear(*host->body_);
        // Taken off the list before the rebuild, so that the host's new shape no longer includes
        // this part.
        std::erase(host->colliders_, &collider);
        RebuildBody(*host);
    }
}

void Physics::WakeBodiesNear(const btCollisionObject& object) {
    // Bodies asleep or frozen on it would otherwise hang in the air.
    for (btRigidBody* rigid : world_->BodiesNear(object)) {
        Rigidbody* body = bullet::BodyOf(*rigid);
        if (rigid == &object) {
            continue;
        }
        // A frozen body is flagged static, so activating it would not make it move; it has to be
        // thawed.
        if (body != nullptr && body->frozen_) {
            Thaw(*body);
        } else if (!rigid->isActive()) {
            rigid->activate(true);
        }
    }
}

bool Physics::BuildShape(Collider& collider) {
    const Vec3 scale = collider.transform().LossyScale();
    // The signed scale is kept for the part's offset, while the shape is built from its absolute
    // value. With scale (-2, 1, 1) and centre (1, 0, 0), the shape is built at (2, 1, 1) and sits
    // at (-2, 0, 0) in a compound.
    collider.shapeScale_ = scale;
    collider.shape_.reset();
    collider.problem_ = collider.ContentProblem();
    if (!collider.problem_.empty()) {
        return false;
    }
    collider.shape_ = collider.CreateShape(glm::abs(scale));
    // A null shape, from a scale that flattens it, keeps the collider out without any problem
    // text, so nothing is reported.
    return collider.shape_ != nullptr;
}

void Physics::ReportProblem(Collider& collider) {
    // Settings given one by one pass through states that are not meant: only what a collider
    // is left with at a step counts, and each problem is told once.
    if (collider.problem_ != collider.reportedProblem_) {
        // Also stored when the problem has gone, so that the same problem is told again if it
        // returns.
        collider.reportedProblem_ = collider.problem_;
        if (!collider.problem_.empty()) {
            engine_.ReportContentError(
                engine_.GetSubsystem<engine::ComponentRegistry>().TypeNameOf(collider) + " on \"" +
                collider.transform().Path() + "\": " + collider.problem_ + "; it is left out");
        }
    }
}

void Physics::PlaceAlone(Collider& collider) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setWorldTransform(
        bullet::MakeTransform(collider.WorldCenter(), collider.ShapeRotation()));
    bullet::SetOwner(*object, collider);
    bullet::CollisionGroup group = bullet::CollisionGroup::Static;
    // The role is tested before the trigger flag, so a controller set as trigger still enters the
    // world as a character.
    if (collider.PhysicsRole() == Collider::Role::Controller) {
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        group = bullet::CollisionGroup::Character;
    } else if (collider.IsTrigger()) {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = bullet::CollisionGroup::Trigger;
    } else {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    if (group != bullet::CollisionGroup::Character) {
        // Bullet would refresh the bounds of an awake object every step; these are refreshed
        // by hand when they move (SyncPose), and sleeping ones need no contacts with bodies
        // that sleep too.
        object->setActivationState(ISLAND_SLEEPING);
    }
    world_->Add(*object, group);
    collider.object_ = std::move(object);
}

void Physics::SyncPose(Collider& collider) {
    const btTransform pose =
        bullet::MakeTransform(collider.WorldCenter(), collider.ShapeRotation());
    // Updating the bounds costs work in the broadphase, so an unchanged pose is skipped. The shape
    // itself is not rebuilt here.
    if (!(pose == collider.object_->getWorldTransform())) {
        collider.object_->setWorldTransform(pose);
        world_->UpdateBounds(*collider.object_);
    }
}

Rigidbody* Physics::HostFor(const Collider& collider) const {
    // Meshes, controllers and triggers are never parts of a body; they are placed alone even
    // beside a Rigidbody.
    if (collider.PhysicsRole() != Collider::Role::Primitive || collider.IsTrigger()) {
        return nullptr;
    }
    Rigidbody* body = collider.GetComponent<Rigidbody>();
    // A body that is not registered cannot host, as it has no Bullet body to hold the part.
    return body != nullptr && body->physics_ == this ? body : nullptr;
}

void Physics::ReplaceCollidersOf(const GameObject& object) {
    for (Collider* collider : object.GetComponents<Collider>()) {
        if (collider->physics_ == this) {
            Place(*collider);
        }
    }
}

// Rigid bodies

void Physics::Register(Rigidbody& body) {
    if (body.physics_ == this) {
        return;
    }
    // Set before the colliders are placed again at the end, because HostFor accepts only a
    // registered body.
    body.physics_ = this;
    if (body.serial_ == 0) {
        body.serial_ = nextBodySerial_++;
    }
    bodies_.push_back(&body);
    AddMover(body.gameObject());
    body.compound_ = std::make_unique<btCompoundShape>();
    body.body_ = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body.mass_, nullptr, body.compound_.get()));
    body.body_->setWorldTransform(PoseOf(body.transform()));
    // Bullet derives a kinematic body's velocity from its interpolation pose; left at the origin,
    // that would make the first step look like a jump.
    body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
    body.writtenPosition_ = body.transform().Position();
    body.writtenRotation_ = body.transform().Rotation();
    bullet::SetOwner(*body.body_, body);
    RebuildBody(body);
    // Colliders that were registered before the body stood alone until now; placing them again
    // makes the suitable ones its parts.
    ReplaceCollidersOf(body.gameObject());
}

void Physics::Unregister(Rigidbody& body) {
    if (body.physics_ == this) {
        WakeBodiesNear(*body.body_);
        Forget(body);
        // Its colliders stay, as static or trigger colliders of their own.
        ReplaceCollidersOf(body.gameObject());
    }
}

void Physics::Forget(Rigidbody& body) {
    // Has to run while body_ still exists, since joints are matched by its address and their
    // constraints refer to it.
    DisconnectJointsOf(body);
    world_->Remove(*body.body_);
    for (Collider* collider : body.colliders_) {
        // Cleared directly: going through Unplace would rebuild the body for each part.
        collider->host_ = nullptr;
    }
    body.colliders_.clear();
    body.body_.reset();
    body.compound_.reset();
    body.frozen_ = false;
    body.stillFor_ = 0.0f;
    std::erase(bodies_, &body);
    RemoveMover(body.gameObject());
    body.physics_ = nullptr;
}

void Physics::Rebuild(Rigidbody& body) {
    if (body.physics_ == this) {
        if (body.frozen_) {
            Thaw(body);
        }
        RebuildBody(body);
        // Whether the body is kinematic decides if a mesh collider beside it is allowed, so the
        // colliders are checked and placed again too.
        ReplaceCollidersOf(body.gameObject());
    }
}

void Physics::RebuildBody(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    if (rigid.isInWorld()) {
        world_->Remove(rigid);
    }
    if (body.colliders_.size() == 1 && body.colliders_.front()->Center() == Vec3(0.0f)) {
        // A lone part on the body's origin is the body's shape itself: Bullet then pairs it
        // with the other side directly, without the compound's child walk.
        rigid.setCollisionShape(body.colliders_.front()->shape_.get());
        // Freed only after the body has its new shape, so that it never points to a destroyed one.
        body.compound_.reset();
    } else {
        // A tree over the parts only pays off with several of them.
        auto compound = std::make_unique<btCompoundShape>(body.colliders_.size() > 1);
        // The order of the children must match colliders_, because ColliderOf uses the child index
        // to look there.
        for (Collider* collider : body.colliders_) {
            // The body already has the object's rotation, so the offset needs only the scale:
            // centre (0, 1, 0) at scale 2 gives (0, 2, 0).
            const btTransform offset(btQuaternion::getIdentity(),
                                     bullet::ToBt(collider->Center() * collider->shapeScale_));
            compound->addChildShape(offset, collider->shape_.get());
        }
        rigid.setCollisionShape(compound.get());
        body.compound_ = std::move(compound);
    }
    ApplyKind(body);
}

void Physics::ApplyKind(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    // Both kind flags are cleared first, as the body may have been of another kind before. The
    // body must be out of the world here, since the last step adds it.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else if (body.frozen_) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    rigid.setCollisionFlags(flags);
    // Forced because setActivationState does not replace DISABLE_DEACTIVATION, which would keep a
    // formerly kinematic body awake for good.
    rigid.forceActivationState(body.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.ApplySettings();
    AddToWorld(body);
}

void Physics::AddToWorld(Rigidbody& body) {
    bullet::CollisionGroup group = bullet::CollisionGroup::DynamicBody;
    if (body.isKinematic_) {
        group = bullet::CollisionGroup::KinematicBody;
    } else if (body.frozen_) {
        group = bullet::CollisionGroup::Static;
    }
    world_->Add(*body.body_, group);
}

void Physics::SetFrozen(Rigidbody& body, bool frozen) {
    btRigidBody& rigid = *body.body_;
    // Freezing changes the body's collision group, which is given on adding, so it must leave the
    // world and come back.
    world_->Remove(rigid);
    body.frozen_ = frozen;
    body.stillFor_ = 0.0f;
    rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    ApplyKind(body);
}

void Physics::Thaw(Rigidbody& body) {
    const int articulation = bullet::BulletWorld::ArticulationOf(*body.body_);
    for (Rigidbody* part : bodies_) {
        // Jointed bodies thaw together, or a moving limb would hang on a frozen one. Articulation
        // 0 means none and must not match: otherwise thawing one loose body would thaw the other
        // loose ones too.
        const bool together =
            part == &body || (articulation != 0 &&
                              bullet::BulletWorld::ArticulationOf(*part->body_) == articulation);
        if (part->frozen_ && together) {
            SetFrozen(*part, false);
        }
    }
}

void Physics::ReAdd(Rigidbody& body) {
    // Shape, flags and activation stay as they are; only the membership in the world is renewed.
    world_->Remove(*body.body_);
    AddToWorld(body);
}

// Joints

void Physics::Register(CharacterJoint& joint) {
    if (joint.physics_ != this) {
        joint.physics_ = this;
        // Only lists the joint; no constraint is made here.
        joints_.push_back(&joint);
    }
}

void Physics::Unregister(CharacterJoint& joint) {
    if (joint.physics_ == this) {
        Disconnect(joint);
        std::erase(joints_, &joint);
        joint.physics_ = nullptr;
    }
}

void Physics::Disconnect(CharacterJoint& joint) {
    if (joint.constraint_) {
        // Bullet holds a plain pointer to the constraint, so it is removed there before it is
        // freed. The joint stays registered and can be connected again.
        world_->World().removeConstraint(joint.constraint_.get());
        joint.constraint_.reset();
        // A joint to a fixed point in the world links no two bodies, so removing it leaves the
        // articulations as they were.
        articulationsStale_ = articulationsStale_ || joint.bodyB_ != nullptr;
    }
    joint.bodyA_ = nullptr;
    joint.bodyB_ = nullptr;
}

void Physics::DisconnectJointsOf(const Rigidbody& body) {
    for (CharacterJoint* joint : joints_) {
        // An unconnected joint has null for both bodies and would match a body whose body_ is
        // already reset.
        if (joint->bodyA_ == body.body_.get() || joint->bodyB_ == body.body_.get()) {
            Disconnect(*joint);
        }
    }
}

} // namespace engine
