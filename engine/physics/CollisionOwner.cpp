/*
 * Stores the owning engine component in a Bullet object's user pointer and the kind of owner in
 * its user index. The pointer is untyped, so lookups must check the kind before casting it back.
 */
#include "engine/physics/CollisionOwner.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::bullet {

namespace {
enum OwnerKind : int { kColliderOwner = 0, kBodyOwner = 1 };
} // namespace

void SetOwner(btCollisionObject& object, Collider& collider) {
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderOwner);
}

void SetOwner(btCollisionObject& object, Rigidbody& body) {
    object.setUserPointer(&body);
    object.setUserIndex(kBodyOwner);
}

Rigidbody* BodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyOwner ? static_cast<Rigidbody*>(object.getUserPointer())
                                               : nullptr;
}

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    if (const Rigidbody* body = BodyOf(object)) {
        // Physics adds compound children in the order of Colliders(), so a child index is also an
        // index there. With two colliders, 1 gives the second and 2 or -1 gives null.
        const auto& colliders = body->Colliders();
        return childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size()
                   ? colliders[static_cast<std::size_t>(childIndex)]
                   : nullptr;
    }
    return static_cast<Collider*>(object.getUserPointer());
}

GameObject& ObjectOf(const btCollisionObject& object) {
    if (const Rigidbody* body = BodyOf(object)) {
        return body->gameObject();
    }
    return static_cast<Collider*>(object.getUserPointer())->gameObject();
}

} // namespace engine::bullet
