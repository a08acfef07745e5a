#pragma once

// How a Bullet collision object leads back to the engine: a collider's own object, or a rigid
// body whose shape is the collider of its game object or a compound of its colliders.

class btCollisionObject;

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace engine::bullet {

void SetOwner(btCollisionObject& object, Collider& collider);
void SetOwner(btCollisionObject& object, Rigidbody& body);

// The collider that was hit; `childIndex` is the compound child for rigid bodies (0 when the
// body's shape is its one collider's).
Collider* ColliderOf(const btCollisionObject& object, int childIndex);
GameObject& ObjectOf(const btCollisionObject& object);
// Null for a collider's own object.
Rigidbody* BodyOf(const btCollisionObject& object);

} // namespace engine::bullet
